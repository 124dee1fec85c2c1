/*
 * Runs the parser and turns each way a command can end into an exit status and at most one error
 * line. The readers convert option texts to values and throw UsageError through Wants, which gives
 * every refusal the same form. The Check functions test files and folders before a run starts, so
 * a long run does not fail only when it comes to write its result. They throw either UsageError or
 * a plain runtime_error, and Run maps the first to status 2 and the second to 1.
 */
#include "app/CommandLine.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <iostream>
#include <system_error>

#include "platform/FloatText.h"

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

[[noreturn]] void Wants(const std::string& option, const std::string& wanted, const std::string& text) {
    throw CommandLine::UsageError(option + " wants " + wanted + " (not " + Quoted(text) + ")");
}

// The command whose options were being read when the parser stopped, such as "zentoria simulate".
std::string CommandPath(const CLI::App& app) {
    std::string path = "zentoria";
    const CLI::App* at = &app;
    // Follows the chosen subcommands downwards, so the help hint names the deepest one reached.
    while (!at->get_subcommands().empty()) {
        at = at->get_subcommands().front();
        path += " " + at->get_name();
    }
    return path;
}

// The parser's own sentence, with its wording for a missing value made plain.
std::string Reworded(const CLI::ParseError& e) {
    std::string text = e.what();
    // Turns "--size: 1 required WIDTHxHEIGHT missing" into "--size needs a value"; a sentence
    // without both marks is passed on as it is.
    const auto required = text.find(": 1 required ");
    if (required != std::string::npos && text.size() > 8 && text.compare(text.size() - 8, 8, " missing") == 0)
        return text.substr(0, required) + " needs a value";
    return text;
}

}  // namespace

int CommandLine::Run(CLI::App& app, int argc, const char* const* argv, std::ostream& err) {
    // The handlers run from special to general. Success and RuntimeError are themselves
    // ParseErrors, and all of them are std::exceptions, so an earlier general handler would
    // swallow them and give the wrong status.
    try {
        app.parse(argc, argv);
        if (app.get_subcommands().empty()) std::cout << app.help();
        return Success;
    } catch (const CLI::Success& e) {
        return app.exit(e);  // --help and --version print and succeed
    } catch (const CLI::RuntimeError& e) {
        return e.get_exit_code();  // a command that printed its own message and chose its status
    } catch (const CLI::ParseError& e) {
        err << "zentoria: " << Reworded(e) << " (see " << CommandPath(app) << " --help)\n";
        return Usage;
    } catch (const UsageError& e) {
        err << "zentoria: " << e.what() << '\n';
        return Usage;
    } catch (const std::exception& e) {
        // A failure while running (a file that cannot be written, a full disk) ends with its message and
        // a failing status, never with an abort.
        err << "zentoria: " << e.what() << '\n';
        return Failure;
    }
}

CLI::Option* CommandLine::Add(CLI::App& cmd, const std::string& name, std::function<void(const std::string&)> read,
                              const std::string& help, const std::string& typeName) {
    return cmd.add_option_function<std::string>(name, std::move(read), help)->type_name(typeName);
}

double CommandLine::ReadNumber(const std::string& option, const std::string& text, double min, double max,
                               const std::string& wanted) {
    double value = 0;
    // NaN would slip past both comparisons, since each is false for it, so the reader's result has
    // to be tested as well.
    if (zt::ReadDecimal(text, value) != zt::DecimalRead::Number || value < min || value > max) Wants(option, wanted, text);
    return value;
}

std::int64_t CommandLine::ReadWhole(const std::string& option, const std::string& text, std::int64_t min,
                                    std::int64_t max, const std::string& wanted) {
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars does not take a leading plus, so it is skipped here and "+5" reads as 5.
    if (first != last && *first == '+') ++first;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    // The whole text must be used up: "12abc" stops at the "a" and is refused. A number too large
    // for 64 bits is refused through ec.
    if (first == last || ec != std::errc() || end != last || value < min || value > max) Wants(option, wanted, text);
    return value;
}

CommandLine::Size CommandLine::ReadSize(const std::string& option, const std::string& text) {
    return ReadSize(option, text, {1, 1}, {540, 960});
}

CommandLine::Size CommandLine::ReadSize(const std::string& option, const std::string& text, Size least, Size example) {
    auto pair = [](Size s) { return std::to_string(s.width) + "x" + std::to_string(s.height); };
    // The wording follows the limits: a least size of 1x1 gives "each side from 1 to 8192", while
    // 200x100 gives "from 200x100 to 8192x8192".
    const std::string wanted = least.width <= 1 && least.height <= 1
                                   ? "WIDTHxHEIGHT, each side from 1 to " + std::to_string(MaxSide) + ", such as " + pair(example)
                                   : "WIDTHxHEIGHT, from " + pair(least) + " to " + pair({MaxSide, MaxSide}) + ", such as " + pair(example);
    const auto x = text.find('x');
    // Wants throws, so the split below always has a valid position.
    if (x == std::string::npos) Wants(option, wanted, text);
    auto side = [&](const std::string& part, int smallest) {
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The split is at the first "x", so "540x960x2" leaves "960x2" as the height, which is
        // refused because reading stops at the second "x".
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value < smallest || value > MaxSide)
            Wants(option, wanted, text);
        return value;
    };
    return {side(text.substr(0, x), least.width), side(text.substr(x + 1), least.height)};
}

void CommandLine::CheckWritable(const std::string& option, const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const std::string cannot = "cannot write " + option + " " + Quoted(file.string()) + ": ";
    std::error_code ec;
    // With an error code, a missing file comes back as a status instead of an exception; that is a
    // normal case here, as the file may be yet to be made.
    const auto status = fs::status(file, ec);
    if (fs::is_directory(status)) throw std::runtime_error(cannot + "it is a folder");
    // A bare name such as "shot.png" has no parent path and belongs to the current folder.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const auto folderStatus = fs::status(folder, ec);
    if (!fs::exists(folderStatus))
        throw std::runtime_error(cannot + "the folder " + Quoted(folder.string()) + " does not exist");
    if (!fs::is_directory(folderStatus))
        throw std::runtime_error(cannot + Quoted(folder.string()) + " is not a folder");
    // An existing file needs write permission itself; a new one needs write and search permission
    // on its folder.
    const bool allowed = fs::exists(status) ? ::access(file.c_str(), W_OK) == 0 : ::access(folder.c_str(), W_OK | X_OK) == 0;
    // errno still holds the reason from access; another library call in between could change it.
    if (!allowed) throw std::runtime_error(cannot + SystemReason());
}

void CommandLine::CheckWritableFolder(const std::string& option, const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const std::string cannot = "cannot write in " + option + " " + Quoted(folder.string()) + ": ";
    std::error_code ec;
    fs::create_directories(folder, ec);
    // A folder that is already there is not an error, so only a real failure stops here.
    if (ec) throw std::runtime_error(cannot + ec.message());
    // The process id keeps two runs on the same folder from using the same probe name.
    const fs::path probe = folder / (".zentoria-write-check-" + std::to_string(::getpid()));
    // O_EXCL makes the call fail if the name is taken, so an existing file is never opened and
    // then removed below.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error(cannot + SystemReason());
    ::close(fd);
    ::unlink(probe.c_str());
}

void CommandLine::CheckPngName(const std::string& option, const std::filesystem::path& file) {
    std::string ending = file.extension().string();
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast. "shot.PNG" passes, but a file named just ".png" has no extension and is
    // refused.
    for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ending != ".png") Wants(option, "a file name ending in .png, the picture's format", file.string());
}

void CommandLine::CheckReadable(const std::string& option, const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const std::string cannot = option + " " + Quoted(file.string()) + ": ";
    std::error_code ec;
    const auto status = fs::status(file, ec);
    // This test precedes access so that a missing file gets its own sentence.
    if (!fs::exists(status)) throw UsageError(cannot + "there is no such file");
    if (fs::is_directory(status)) throw UsageError(cannot + "it is a folder, not a file");
    if (::access(file.c_str(), R_OK) != 0) throw UsageError(cannot + SystemReason());
}

std::string CommandLine::SystemReason() {
    // Reads errno, so it must be called directly after the call that failed.
    return std::generic_category().message(errno);
}
