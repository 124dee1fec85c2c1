/*
 * Keeps files as strings in memory for one folder at a time. Open and Close both drop the content
 * held so far. Lookups and changes go through Key, so different spellings of a path reach one
 * entry; Find, Make, Erase and Rename do not consult Holds themselves.
 */
#include "platform/MemoryFolder.h"

namespace zt {

// The same file however it was named ("dir/./zt.save", "dir//zt.save"), relative names against the
// working folder as the disk would take them.
std::string MemoryFolder::Key(const std::filesystem::path& path) {
    std::string key = std::filesystem::absolute(path).lexically_normal().string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

void MemoryFolder::Open(const std::filesystem::path& folder) {
    _files.clear();
    _folder = Key(folder);
}

void MemoryFolder::Close() {
    _files.clear();
    _folder.clear();
}

bool MemoryFolder::Holds(const std::filesystem::path& path) {
    if (_folder.empty()) return false;
    const std::string key = Key(path);
    // The prefix must end at a separator: with folder "/saves", "/saves/a" is held but "/saves2/a"
    // is not.
    return key.starts_with(_folder) && (key.size() == _folder.size() || key[_folder.size()] == '/');
}

std::string* MemoryFolder::Find(const std::filesystem::path& file) {
    auto it = _files.find(Key(file));
    return it == _files.end() ? nullptr : &it->second;
}

std::string& MemoryFolder::Make(const std::filesystem::path& file) { return _files[Key(file)]; }

bool MemoryFolder::Erase(const std::filesystem::path& file) { return _files.erase(Key(file)) > 0; }

bool MemoryFolder::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    auto it = _files.find(Key(from));
    if (it == _files.end()) return false;
    const std::string target = Key(to);
    if (it->first == target) return true;
    // The content is moved out before the erase destroys its entry; a file already at the target
    // is replaced.
    std::string content = std::move(it->second);
    _files.erase(it);
    _files[target] = std::move(content);
    return true;
}

}  // namespace zt
