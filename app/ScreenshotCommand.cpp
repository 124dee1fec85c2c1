/*
 * Plays the game without a display and saves its last state as a PNG. The callback hands the
 * parsed options to Screenshot, which checks the files, runs the script if there is one, plays on
 * for the wanted seconds and draws once at the end. A stop signal skips the picture but not the
 * closing of the game.
 */
#include <iostream>
#include <limits>
#include <memory>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "frontend/Offscreen.h"
#include "platform/StopSignals.h"
#include "sim/Harness.h"
#include "sim/ScriptRunner.h"

namespace {

// Without a script the picture is taken once the first greeting has had time to appear.
constexpr double DefaultSeconds = 3;

struct ScreenshotOptions {
    std::string out;
    // Negative means --seconds was not given; the option accepts 0 and up, so 0 stays a real
    // choice.
    double seconds = -1;
    std::string script;
    CommandLine::Size size{540, 960};
};

void Screenshot(const ScreenshotOptions& o, const CLI::App& app) {
    // Every file is checked before anything is played.
    CommandLine::CheckPngName("--out", o.out);
    CommandLine::CheckWritable("--out", o.out);
    const std::vector<ScriptRunner::Step> steps = Commands::ReadScript(o.script);
    const int w = o.size.width, h = o.size.height;
    // Ctrl+C stops the play: no picture of a half-played run is written, and the temporary folder goes.
    zt::StopSignals::Watch();
    {
        // The block destroys the game and the screen before EndByReceived is called below.
        frontend::Offscreen screen(w, h);
        // A fresh data folder kept in memory unless the player named one.
        Harness::Options options = Commands::HeadlessOptions(app, ScriptRunner::MovesWallClock(steps));
        options.inMemory = options.dataDir.empty();
        options.screenWidth = w;
        options.screenHeight = h;
        Harness game(options);
        try {
            ScriptRunner::Run(game, steps, std::cerr);
        } catch (const ScriptError& e) {
            // A mistake in the script is reported as a usage error under the script's name.
            throw CommandLine::UsageError(o.script + ": " + e.what());
        }
        // With --seconds 5 the game plays 5 s more, after the script if any. Without the option it
        // plays 3 s, or none after a script, so the picture shows the state the script left.
        const double seconds = o.seconds >= 0 ? o.seconds : (o.script.empty() ? DefaultSeconds : 0);
        game.advance(seconds);
        Commands::NoteUnreadSave(game);
        if (zt::StopSignals::Received()) {
            std::cout << "Stopped before the picture; nothing written\n";
        } else {
            screen.Draw();
            if (!screen.SavePng(o.out)) throw std::runtime_error("cannot write --out \"" + o.out + "\"");
            std::cout << "wrote " << o.out << " (" << w << "x" << h << ")\n";
        }
        // Runs after the picture is drawn, so closing the game cannot alter it, and also when a
        // signal stopped the play.
        Commands::EndAsAClosedWindow(game);
    }
    zt::StopSignals::EndByReceived();
}

const Commands::Registrar registrar([](CLI::App& app) {
    auto opts = std::make_shared<ScreenshotOptions>();
    auto* cmd = app.add_subcommand("screenshot", "Play without a display and write what the window would show");
    cmd->add_option("--out", opts->out, "PNG file to write")->required()->type_name("FILE");
    CommandLine::Add(*cmd, "--seconds", [opts](const std::string& text) {
        opts->seconds = CommandLine::ReadNumber("--seconds", text, 0, ScriptRunner::MostPlaySeconds,
                                                std::string("a number of seconds from 0 to ") + ScriptRunner::MostPlayText);
    }, std::string("seconds of play before the picture (after the script, if any; default 3 without one; at most ") +
           ScriptRunner::MostPlayText + ")", "SECONDS");
    cmd->add_option("--script", opts->script, "a script of actions to play first (see the README)")->type_name("FILE");
    CommandLine::Add(*cmd, "--size", [opts](const std::string& text) { opts->size = CommandLine::ReadSize("--size", text); },
                     "picture size in pixels (default 540x960; each side at most " + std::to_string(CommandLine::MaxSide) + ")",
                     "WIDTHxHEIGHT");
    // app is held by reference and must outlive parsing, during which CLI11 runs the callback.
    cmd->callback([opts, &app] { Screenshot(*opts, app); });
});

}  // namespace
