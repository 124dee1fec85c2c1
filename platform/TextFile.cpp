/*
 * Reads, replaces, copies, moves and removes small files through POSIX calls, or in memory for
 * paths that MemoryFolder holds. Operations that touch a file make that check first, so the disk
 * code after it deals with real paths. New content goes to a temporary sibling, is synced when
 * asked, and is renamed over the target; the folder is synced last so that the rename lasts too.
 * Failures become FileError, while a missing file is an ordinary result for reads and removal.
 */
#include "platform/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/MemoryFolder.h"
#include "platform/Time.h"

namespace zt {

namespace {

// Reads errno, so it has to run before cleanup such as unlink or close can overwrite it.
std::error_code LastError() { return {errno, std::generic_category()}; }

// A bare name such as "zt.save" has an empty parent path, which open would refuse; it stands for
// the current folder.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    auto folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Closes the descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    int get() const { return _fd; }
    // Closes now and reports the error that close may be the first to see (a full disk over NFS).
    bool Close() {
        int fd = _fd;
        // Cleared before the close so that the destructor does not close the same number again,
        // which could by then belong to another file.
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

// A write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers the
// remaining 6. A call interrupted by a signal before it wrote anything is simply repeated.
void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& file) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError(file, "cannot write", LastError());
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// False when the file is missing; any other reason it cannot be opened is an error. A folder in its
// place is one too: the stream would open it and read nothing, as if the file were empty.
bool OpenToRead(const std::filesystem::path& file, std::ifstream& in) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        throw FileError(file, "cannot read", std::make_error_code(std::errc::is_a_directory));
    in.open(file, std::ios::binary);
    if (in) return true;
    if (!std::filesystem::exists(file)) return false;
    throw FileError(file, "cannot open", LastError());
}

}  // namespace

FileError::FileError(const std::filesystem::path& file, std::string_view what, std::error_code ec)
    : std::runtime_error(std::string(what) + " " + file.string() + (ec ? ": " + ec.message() : std::string())),
      _file(file) {}

bool TextFile::Exists(const std::filesystem::path& file) {
    if (MemoryFolder::Holds(file)) return MemoryFolder::Find(file) != nullptr;
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

bool TextFile::Taken(const std::filesystem::path& path) {
    if (MemoryFolder::Holds(path)) return MemoryFolder::Find(path) != nullptr;
    std::error_code ec;
    // Looks at a link itself rather than its target, so a link that leads nowhere counts as taken.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::optional<std::string> TextFile::ReadAll(const std::filesystem::path& file) {
    if (MemoryFolder::Holds(file)) {
        const std::string* kept = MemoryFolder::Find(file);
        return kept ? std::optional<std::string>(*kept) : std::nullopt;
    }
    std::ifstream in;
    if (!OpenToRead(file, in)) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw FileError(file, "cannot read", LastError());
    return std::move(content).str();
}

std::optional<std::string> TextFile::ReadFirstLine(const std::filesystem::path& file) {
    std::string line;
    if (MemoryFolder::Holds(file)) {
        const std::string* kept = MemoryFolder::Find(file);
        if (!kept) return std::nullopt;
        // Without a line feed, find gives npos and substr takes the whole content.
        line = kept->substr(0, kept->find('\n'));
    } else {
        std::ifstream in;
        if (!OpenToRead(file, in)) return std::nullopt;
        std::getline(in, line);
        if (in.bad()) throw FileError(file, "cannot read", LastError());
    }
    // The "\n" is already gone here, so a Windows line end leaves just the "\r". An empty file
    // gives an empty line, not an empty optional.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::filesystem::path TextFile::TemporaryFor(const std::filesystem::path& file) {
    auto temp = file;
    temp += ".tmp";
    return temp;
}

void TextFile::Replace(const std::filesystem::path& file, std::string_view content, Durability durability) {
    if (MemoryFolder::Holds(file)) {
        MemoryFolder::Make(file) = content;
        return;
    }
    const auto temp = TemporaryFor(file);
    try {
        Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (fd.get() < 0) throw FileError(temp, "cannot create", LastError());
        WriteAll(fd.get(), content, temp);
        // The bytes must be on the disk before the rename, or a power cut could leave the final
        // name on an incomplete file.
        if (Syncs(durability) && ::fsync(fd.get()) != 0)
            throw FileError(temp, "cannot flush", LastError());
        // Closed by hand because the destructor would drop the error, and before the rename so
        // that a failure leaves the old file in place.
        if (!fd.Close()) throw FileError(temp, "cannot close", LastError());
        if (::rename(temp.c_str(), file.c_str()) != 0) throw FileError(file, "cannot replace", LastError());
    } catch (...) {
        ::unlink(temp.c_str());
        // The exception already carries its error code, so the unlink above cannot change what is
        // reported.
        throw;
    }
    // The rename is a change to the folder, so it takes a sync of the folder to survive a power
    // cut. If this throws, the new content is already in place.
    if (Syncs(durability)) SyncFolder(FolderOf(file));
}

void TextFile::Append(const std::filesystem::path& file, std::string_view text) {
    if (MemoryFolder::Holds(file)) {
        MemoryFolder::Make(file) += text;
        return;
    }
    // O_APPEND makes each write land at the current end of the file, even if another process has
    // added to it meanwhile.
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    if (fd.get() < 0) throw FileError(file, "cannot open", LastError());
    WriteAll(fd.get(), text, file);
    if (!fd.Close()) throw FileError(file, "cannot close", LastError());
}

void TextFile::AppendLine(const std::filesystem::path& file, std::string_view line) {
    std::string withEnd(line);
    withEnd += '\n';
    Append(file, withEnd);
}

void TextFile::KeepCopy(const std::filesystem::path& file, const std::filesystem::path& copy,
                        Durability durability) {
    // A hard link needs both names on a disk, so the content itself is copied when either side is
    // in memory.
    if (MemoryFolder::Holds(file) || MemoryFolder::Holds(copy)) {
        auto content = ReadAll(file);
        if (!content) throw FileError(file, "cannot copy a missing file");
        Replace(copy, *content, durability);
        return;
    }
    const auto temp = TemporaryFor(copy);
    ::unlink(temp.c_str());  // a leftover of an interrupted earlier call
    // link refuses a name that exists, so the link gets the temporary name and is renamed over
    // `copy`. Both names then share one file: a later Replace of `file` leaves the copy alone
    // because it renames a new file in, but an Append to either shows in both.
    if (::link(file.c_str(), temp.c_str()) == 0) {
        if (::rename(temp.c_str(), copy.c_str()) != 0) {
            // Saved before the unlink, which may change errno.
            auto ec = LastError();
            ::unlink(temp.c_str());
            throw FileError(copy, "cannot replace", ec);
        }
        if (Syncs(durability)) SyncFolder(FolderOf(copy));
        return;
    }
    auto content = ReadAll(file);
    if (!content) throw FileError(file, "cannot copy a missing file");
    Replace(copy, *content, durability);
}

void TextFile::Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    const bool fromMemory = MemoryFolder::Holds(from);
    if (fromMemory || MemoryFolder::Holds(to)) {
        // As a rename between two file systems: refused, the file stays where it was.
        if (!fromMemory || !MemoryFolder::Holds(to))
            throw FileError(from, "cannot move", std::make_error_code(std::errc::cross_device_link));
        if (!MemoryFolder::Rename(from, to))
            throw FileError(from, "cannot move", std::make_error_code(std::errc::no_such_file_or_directory));
        return;
    }
    if (::rename(from.c_str(), to.c_str()) != 0) throw FileError(from, "cannot move", LastError());
}

bool TextFile::Remove(const std::filesystem::path& file) {
    if (MemoryFolder::Holds(file)) return MemoryFolder::Erase(file);
    if (::unlink(file.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    throw FileError(file, "cannot remove", LastError());
}

void TextFile::SyncFolder(const std::filesystem::path& folder) {
    if (MemoryFolder::Holds(folder)) return;  // nothing there is on a disk
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) throw FileError(folder, "cannot open the folder", LastError());
    if (::fsync(fd.get()) != 0) throw FileError(folder, "cannot flush the folder", LastError());
}

bool TextFile::MoveFolderAside(const std::filesystem::path& place, std::string_view what) {
    std::error_code ec;
    // Links are not followed, so a link to a folder is left where it is and gives false.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(place, ec))) return false;
    const std::string where = place.string() + " (" + std::string(what) + ")";
    const auto aside = AsideName(place, "folder");
    try {
        Move(place, aside);
    } catch (const FileError& e) {
        Log::Warning("A folder stands in the place of " + where + " and cannot be moved aside: " + e.what());
        return false;
    }
    Log::Warning("A folder stood in the place of " + where + ": it is kept whole as " + aside.string() +
                 ", and the file is written in its place");
    return true;
}

std::filesystem::path TextFile::AsideName(const std::filesystem::path& file, const std::string& why) {
    std::string stamp = DateTime::Text(Clock::UtcTicks());  // "YYYY-MM-DD HH:MM:SS"
    for (char& c : stamp)
        if (c == ' ') c = 'T';
        else if (c == ':') c = '-';
    const std::string base = file.string() + "." + why + "-" + stamp + "Z";
    std::string aside = base;
    // The stamp has whole seconds, so a second name asked for within the same second can meet the
    // first and gets "-2".
    for (int n = 2; Taken(aside); ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

}  // namespace zt
