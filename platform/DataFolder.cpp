/*
 * Settles on one directory for the program's own files and builds paths inside it. Only the
 * override is remembered: the choice is made anew on each call, so a changed override or
 * environment variable counts from the next one.
 */
#include "platform/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "platform/MemoryFolder.h"
#include "platform/TextFile.h"

namespace zt {

namespace {
// A variable set to empty text counts as unset; an empty XDG_DATA_HOME would otherwise give the
// relative path "zentoria".
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}
}  // namespace

std::filesystem::path DataFolder::Choose() {
    if (!_override.empty()) return _override;
    if (const char* dir = NonEmptyEnv("ZENTORIA_DATA_DIR")) return dir;
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "zentoria";
    if (const char* home = NonEmptyEnv("HOME")) return std::filesystem::path(home) / ".local/share/zentoria";
    return std::filesystem::path(".zentoria");  // no home at all (a bare service account): stay beside us
}

std::filesystem::path DataFolder::Path() {
    std::filesystem::path folder = Choose();
    // Returns before anything is created on disk.
    if (MemoryFolder::Holds(folder)) return folder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw FileError(folder, "cannot create the data folder", ec);
    return folder;
}

std::filesystem::path DataFolder::File(std::string_view name) { return Path() / name; }

void DataFolder::Override(const std::filesystem::path& folder) { _override = folder; }

}  // namespace zt
