#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace zt {

// A file operation that failed; the message names the file and the reason.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, std::string_view what, std::error_code ec = {});
    const std::filesystem::path& file() const { return _file; }

private:
    std::filesystem::path _file;
};

// How far a replacing write goes before it returns.
enum class Durability {
    // The new content is on the disk when the call returns (file and folder synced): survives a power cut.
    Durable,
    // The switch to the new content is atomic but not yet synced: survives a crash of the game, which
    // is all that frequent small writes need; a later durable write of the folder makes it permanent.
    Atomic,
};

// Small text files of the game. Errors are thrown as FileError; "not there" is an empty optional. The
// files of a folder kept in memory (MemoryFolder) are served from there, each call as on a disk that
// never fails nor waits.
class TextFile {
public:
    static bool Exists(const std::filesystem::path& file);
    // Anything at all under the name: a file, a folder, a link that leads nowhere.
    static bool Taken(const std::filesystem::path& path);
    // A name beside `file` for a copy kept aside for good: file + "." + why + "-<UTC time>Z", with a
    // number added when that name is taken ("zt.save.corrupt-2026-01-15T12-00-00Z", then "...Z-2").
    static std::filesystem::path AsideName(const std::filesystem::path& file, const std::string& why);
    // The whole content; empty optional when the file does not exist.
    static std::optional<std::string> ReadAll(const std::filesystem::path& file);
    // The first line without its line end ("\n" or "\r\n"); empty optional when the file does not exist.
    static std::optional<std::string> ReadFirstLine(const std::filesystem::path& file);
    // Replaces the content so that a reader, or the file after a crash at any moment, shows either the
    // old or the new content, never a mix or an empty file: a temporary file in the same folder is
    // written and flushed, then renamed over the old one.
    static void Replace(const std::filesystem::path& file, std::string_view content,
                        Durability durability = Durability::Durable);
    // Appends the text in one write (creating the file).
    static void Append(const std::filesystem::path& file, std::string_view text);
    // Appends the line and a line feed in one write (creating the file).
    static void AppendLine(const std::filesystem::path& file, std::string_view line);
    // Makes `copy` hold the current content of `file` (replacing it atomically): a hard link where the
    // file system has them, else a copy through Replace.
    static void KeepCopy(const std::filesystem::path& file, const std::filesystem::path& copy,
                         Durability durability = Durability::Durable);
    // Renames `from` to `to`, replacing `to`.
    static void Move(const std::filesystem::path& from, const std::filesystem::path& to);
    // False when there was no such file.
    static bool Remove(const std::filesystem::path& file);
    // Makes the renames inside the folder permanent.
    static void SyncFolder(const std::filesystem::path& folder);
    // The name of the temporary file that Replace writes beside `file`.
    static std::filesystem::path TemporaryFor(const std::filesystem::path& file);

    // Runs `write`, which writes `file` (`what` names it in the log: "the preferences"). When that fails
    // because a folder stands where the file goes, or where its temporary file goes, the folder is moved
    // aside whole (to AsideName(..., "folder")), a warning says where, and `write` runs once more: a stray
    // folder never keeps the game from writing its files, and nothing in it is lost. The error of the
    // last attempt goes to the caller.
    template <class Write>
    static void WriteOverAnyFolder(const std::filesystem::path& file, std::string_view what, Write&& write) {
        try {
            write();
        } catch (const FileError&) {
            const bool moved = MoveFolderAside(file, what);
            if (!(MoveFolderAside(TemporaryFor(file), what) || moved)) throw;
            write();
        }
    }

    // Whether durable writes wait for the disk (on by default). A headless run in a throwaway folder
    // turns it off: nothing there has to survive a power cut, and the syncs would cost most of its time
    // in writing. Durable writes are then atomic ones.
    static void SetDiskSync(bool on) { _diskSync = on; }
    static bool diskSync() { return _diskSync; }

private:
    // Moves a folder standing at `place` aside and logs it; false when no folder stands there or it
    // cannot be moved (which is logged too).
    static bool MoveFolderAside(const std::filesystem::path& place, std::string_view what);
    static bool Syncs(Durability durability) { return durability == Durability::Durable && _diskSync; }
    static inline bool _diskSync = true;
};

}  // namespace zt
