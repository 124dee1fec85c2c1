#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/Commands.h"
#include "platform/DataFolder.h"

int main(int argc, char** argv) {
    CLI::App app{"Zentoria: run the electricity network of four regions."};
    app.require_subcommand(0, 1);
    app.fallthrough();  // the global options may also follow a subcommand
    app.add_option_function<std::string>(
        "--data-dir", [](const std::string& dir) { zt::DataFolder::Override(dir); },
        "Folder of the save, the preferences and the logs (default: $ZENTORIA_DATA_DIR, else "
        "$XDG_DATA_HOME/zentoria, else ~/.local/share/zentoria)");
    Commands::AddAll(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);  // commands end with CLI::RuntimeError(status) to set the exit status
    } catch (const std::exception& e) {
        // A failure no command foresaw (a file that cannot be written, a full disk) ends with a message
        // and a failing status, not with an abort.
        std::cerr << "zentoria: " << e.what() << '\n';
        return EXIT_FAILURE;
    }
    if (app.get_subcommands().empty()) {
        std::cout << app.help();
        return 0;
    }
    return EXIT_SUCCESS;
}
