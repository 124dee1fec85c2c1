#pragma once
#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "core/OfflineManager.h"
#include "platform/Application.h"
#include "platform/Time.h"
#include "sim/Harness.h"
#include "sim/ScriptRunner.h"

// Each subcommand file registers itself here at start-up, so main() stays a thin list-free shell.
class Commands {
public:
    using Adder = std::function<void(CLI::App&)>;
    struct Registrar {
        explicit Registrar(Adder add) { List().push_back(std::move(add)); }
    };
    static void AddAll(CLI::App& app) {
        for (auto& add : List()) add(app);
    }
    // The folder the player named with --data-dir, empty when none was named.
    static std::string DataDirOption(const CLI::App& app) {
        auto* dir = app.get_option_no_throw("--data-dir");
        return dir && dir->count() ? dir->as<std::string>() : std::string();
    }

    // The harness of a headless command. A data folder the player named must take files (else
    // std::runtime_error, status 1), and is played on the machine's wall clock, so that the offline time
    // credited at the start and the shutdown time saved at the end are true; a script that moves the clock
    // gets the manual one, started at the real now. A fresh temporary folder keeps the harness's fixed
    // date, so that such runs repeat exactly.
    static Harness::Options HeadlessOptions(const CLI::App& app, bool scriptMovesWallClock) {
        Harness::Options options;
        options.dataDir = DataDirOption(app);
        if (!options.dataDir.empty()) {
            // A folder the game cannot write in would lose every save of the run: refused before it starts.
            CommandLine::CheckWritableFolder("--data-dir", options.dataDir);
            options.systemClock = !scriptMovesWallClock;
            options.startUtcTicks = zt::Clock::UtcTicks();
        }
        return options;
    }

    // On a data folder the player named, a save that could not be read is told on standard error, once
    // (the loading screen and the log say it too, but a headless run shows neither): the run did not play
    // the game the player expected. Call it once the first frame has run.
    static void NoteUnreadSave(const Harness& game) {
        if (game.options().dataDir.empty()) return;
        if (auto* offline = OfflineManager::instance.get())
            if (!offline->UnreadSaveMessage.empty()) std::cerr << offline->UnreadSaveMessage << "\n";
    }

    // A run on a data folder the player named ends as a closed window does: the game loses the focus
    // and quits, so that what the run played is saved (outside a first game, which saves at its end). A
    // temporary folder goes with the run, and nothing needs saving there.
    static void EndAsAClosedWindow(const Harness& game) {
        if (game.options().dataDir.empty()) return;
        zt::Application::NotifyFocus(false);
        zt::Application::NotifyQuit();
    }

    // The steps of the --script file, none when no script was named; a file that cannot be read or parsed
    // is a usage error that names it.
    static std::vector<ScriptRunner::Step> ReadScript(const std::string& path) {
        if (path.empty()) return {};
        CommandLine::CheckReadable("--script", path);
        try {
            return ScriptRunner::ParseFile(path);
        } catch (const ScriptError& e) {
            throw CommandLine::UsageError(path + ": " + e.what());
        }
    }

private:
    static std::vector<Adder>& List() {
        static std::vector<Adder> list;
        return list;
    }
};
