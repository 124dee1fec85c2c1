#include <malloc.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/Version.h"
#include "platform/DataFolder.h"

namespace {

// "zentoria 0.1 (git 1a2b3c4d5e6f)" from a checkout, "zentoria 0.1" from unpacked sources.
std::string VersionText() {
    std::string text = std::string("zentoria ") + ZENTORIA_VERSION;
    if (*ZENTORIA_REVISION) text += std::string(" (git ") + ZENTORIA_REVISION + ")";
    return text;
}

// The window's threads (the pictures painted ahead, the sound effects synthesised, the window's picture
// warmed) each got an arena of their own from the C library, and each arena kept what its thread let
// go; large buffers freed now and then (a picture painted whole before it is kept in runs) raised the
// size from which blocks come straight from the system, so the next ones stayed in the heap too. One
// arena, and that size held at its default, keep about 2 MiB less of the late game resident.
void KeepMemoryTight() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

}  // namespace

int main(int argc, char** argv) {
    KeepMemoryTight();
    CLI::App app{"Zentoria: run the electricity network of four regions."};
    app.set_version_flag("--version", VersionText(), "Print the version and exit");
    app.require_subcommand(0, 1);
    app.fallthrough();  // the global options may also follow a subcommand
    app.add_option_function<std::string>(
        "--data-dir",
        [](const std::string& dir) {
            std::error_code ec;
            if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec))
                throw CommandLine::UsageError("--data-dir \"" + dir + "\" is a file, not a folder");
            zt::DataFolder::Override(dir);
        },
        "Folder of the save, the preferences and the logs (default: $ZENTORIA_DATA_DIR, else "
        "$XDG_DATA_HOME/zentoria, else ~/.local/share/zentoria)")
        ->type_name("DIR");
    Commands::AddAll(app);
    return CommandLine::Run(app, argc, argv, std::cerr);
}
