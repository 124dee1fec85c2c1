#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace zt {

// A folder whose files live in memory only: what is written into it is kept in a table until the
// folder is let go, and nothing reaches the disk. A throwaway headless run keeps its data folder so:
// its saves, preferences and logs run all their code, without the cost of files that nobody reads.
// TextFile serves every file under the folder from here; the folder holds files, never folders.
class MemoryFolder {
public:
    // Keeps `folder` in memory from now on, empty, letting go of one kept before.
    static void Open(const std::filesystem::path& folder);
    // Forgets the folder and its files.
    static void Close();
    // Whether `path` is the folder kept in memory or names something inside it.
    static bool Holds(const std::filesystem::path& path);
    // The content of the file, nullptr when there is none.
    static std::string* Find(const std::filesystem::path& file);
    // The content of the file, made empty when there was none.
    static std::string& Make(const std::filesystem::path& file);
    // False when there was no such file.
    static bool Erase(const std::filesystem::path& file);
    // Gives the file the other name, replacing what was there; false when there was no such file.
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    static std::size_t fileCount() { return _files.size(); }

private:
    static std::string Key(const std::filesystem::path& path);
    static inline std::string _folder;  // empty while no folder is kept in memory
    static inline std::map<std::string, std::string, std::less<>> _files;
};

}  // namespace zt
