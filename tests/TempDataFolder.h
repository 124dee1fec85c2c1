#pragma once
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/DataFolder.h"
#include "platform/Preferences.h"

// A fresh data folder for one test: the game's files (preferences, save) go there and are removed after.
class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zentoria-test-XXXXXX").string();
        // Without a folder of its own the test would play in the working folder, or in the player's.
        if (!::mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "cannot make a temporary data folder " + pattern);
        _path = pattern;
        zt::DataFolder::Override(_path);
        zt::Preferences::Reload();
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;
    ~TempDataFolder() {
        zt::DataFolder::Override({});
        zt::Preferences::Reload();
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};
