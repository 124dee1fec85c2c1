#pragma once
#ifdef ZENTORIA_EXE
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/TextFile.h"

// Runs the built `zentoria` command with `args` (already quoted for the shell) and standard input
// `input`; its status and both outputs come back. The files go to a folder of their own.
struct ZentoriaOutcome {
    int status = -1;
    std::string out, err;
};

inline ZentoriaOutcome RunZentoria(const std::string& args, const std::string& input = "") {
    const auto work = std::filesystem::temp_directory_path() / ("zentoria-run-" + std::to_string(::getpid()));
    std::filesystem::create_directories(work);
    const auto in = work / "stdin", out = work / "stdout", err = work / "stderr";
    zt::TextFile::Replace(in, input);
    const std::string command = "SDL_VIDEODRIVER=offscreen '" + std::string(ZENTORIA_EXE) + "' " + args + " <'" +
                                in.string() + "' >'" + out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    ZentoriaOutcome outcome{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, zt::TextFile::ReadAll(out).value_or(""),
                            zt::TextFile::ReadAll(err).value_or("")};
    std::error_code ec;
    std::filesystem::remove_all(work, ec);
    return outcome;
}

// Shell quoting of one word.
inline std::string Quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
#endif
