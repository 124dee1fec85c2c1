#pragma once
#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>

// How every command talks to the shell: status 0 when it did what was asked, 1 when something failed
// while running (a file that cannot be written), 2 for every usage error; each error is one line that
// starts with "zentoria: " and says what is wanted.
class CommandLine {
public:
    static constexpr int Success = 0, Failure = 1, Usage = 2;

    // A wrong option or value: the command ends with status 2 and this sentence.
    class UsageError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Parses the command line and runs the chosen command; returns the exit status. Error lines go to `err`.
    static int Run(CLI::App& app, int argc, const char* const* argv, std::ostream& err);

    // An option whose text goes to `read`, which stores it or throws UsageError saying what is wanted, so
    // that every value is checked here and not by the parser's own terse rules.
    static CLI::Option* Add(CLI::App& cmd, const std::string& name, std::function<void(const std::string&)> read,
                            const std::string& help, const std::string& typeName);

    // A finite number from `min` to `max`; else UsageError "<option> wants <wanted> (not "<text>")".
    // NaN and infinity are never numbers here.
    static double ReadNumber(const std::string& option, const std::string& text, double min, double max,
                             const std::string& wanted);
    // A whole number from `min` to `max`, read the same way.
    static std::int64_t ReadWhole(const std::string& option, const std::string& text, std::int64_t min,
                                  std::int64_t max, const std::string& wanted);

    // "WIDTHxHEIGHT", each side from 1 to MaxSide.
    struct Size {
        int width = 0, height = 0;
    };
    static constexpr int MaxSide = 8192;
    static Size ReadSize(const std::string& option, const std::string& text);
    // The same with each side at least that of `least` (a picture too small to hold its texts is refused).
    static Size ReadSize(const std::string& option, const std::string& text, Size least, Size example);

    // Throws std::runtime_error (status 1) when `file` cannot be written: it is a folder, its folder does
    // not exist, or either may not be written. Nothing is created; call it before the run starts.
    static void CheckWritable(const std::string& option, const std::filesystem::path& file);
    // Throws std::runtime_error (status 1) when no file can be made in `folder`: a folder that does not
    // exist yet is made (the game would make it), then a file is made in it and removed again, which also
    // finds read-only disks and folders such as /proc that permissions alone do not tell.
    static void CheckWritableFolder(const std::string& option, const std::filesystem::path& folder);
    // Throws UsageError "<option> wants a file name ending in .png (not ...)" unless `file` ends in ".png"
    // (in any case): every picture is written as PNG, and a name that says otherwise would mislead.
    static void CheckPngName(const std::string& option, const std::filesystem::path& file);
    // Throws UsageError when `file` is not a file that can be read.
    static void CheckReadable(const std::string& option, const std::filesystem::path& file);

    // The problem of the last failing call of the C library, in words ("Permission denied").
    static std::string SystemReason();
};
