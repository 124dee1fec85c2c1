#pragma once
#include <filesystem>
#include <string_view>

namespace zt {

// The per-user folder that holds the save file, the preferences and the play logs.
// Chosen in this order: an override (the --data-dir option), the ZENTORIA_DATA_DIR environment
// variable, $XDG_DATA_HOME/zentoria, ~/.local/share/zentoria. Created when first asked for, unless it
// is kept in memory (MemoryFolder).
class DataFolder {
public:
    // The folder, created if it does not exist yet; throws FileError when it cannot be created.
    static std::filesystem::path Path();
    // A file inside the folder (the folder is created, the file is not).
    static std::filesystem::path File(std::string_view name);
    // Makes every later call use this folder; an empty path returns to the usual choice.
    static void Override(const std::filesystem::path& folder);

private:
    static std::filesystem::path Choose();
    static inline std::filesystem::path _override;
};

}  // namespace zt
