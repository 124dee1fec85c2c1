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

}  // namespace

int main(int argc, char** argv) {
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
