#include <iostream>
#include <memory>

#include "app/Commands.h"
#include "app/SizeOption.h"
#include "frontend/Offscreen.h"
#include "sim/Harness.h"
#include "sim/ScriptRunner.h"

namespace {

// Without a script the picture is taken once the first greeting has had time to appear.
constexpr double DefaultSeconds = 3;

struct ScreenshotOptions {
    std::string out;
    double seconds = -1;
    std::string script;
    std::string size = "540x960";
    std::string dataDir;
};

void Screenshot(const ScreenshotOptions& o) {
    int w = 0, h = 0;
    if (!ParseSize(o.size, w, h)) {
        std::cerr << "--size wants WIDTHxHEIGHT in pixels, such as 540x960\n";
        throw CLI::RuntimeError(2);
    }
    std::vector<ScriptRunner::Step> steps;
    try {
        if (!o.script.empty()) steps = ScriptRunner::ParseFile(o.script);
    } catch (const std::exception& e) {
        std::cerr << o.script << ": " << e.what() << "\n";
        throw CLI::RuntimeError(2);
    }
    frontend::Offscreen screen(w, h);
    Harness::Options options;
    options.screenWidth = w;
    options.screenHeight = h;
    options.dataDir = o.dataDir;
    Harness game(options);
    try {
        ScriptRunner::Run(game, steps, std::cerr);
    } catch (const ScriptError& e) {
        std::cerr << o.script << ": " << e.what() << "\n";
        throw CLI::RuntimeError(2);
    }
    const double seconds = o.seconds >= 0 ? o.seconds : (o.script.empty() ? DefaultSeconds : 0);
    game.advance(seconds);
    screen.Draw();
    if (!screen.SavePng(o.out)) throw CLI::RuntimeError(1);
    std::cout << "wrote " << o.out << " (" << w << "x" << h << ")\n";
}

const Commands::Registrar registrar([](CLI::App& app) {
    auto opts = std::make_shared<ScreenshotOptions>();
    auto* cmd = app.add_subcommand("screenshot", "Play without a display and write what the window would show");
    cmd->add_option("--out", opts->out, "PNG file to write")->required();
    cmd->add_option("--seconds", opts->seconds, "seconds of play before the picture (after the script, if any; default 3 without one)")
        ->check(CLI::NonNegativeNumber);
    cmd->add_option("--script", opts->script, "a script of actions to play first (see the README)")->check(CLI::ExistingFile);
    cmd->add_option("--size", opts->size, "picture size in pixels, WIDTHxHEIGHT")->capture_default_str();
    cmd->callback([opts, &app] {
        // A fresh temporary data folder unless the player named one.
        opts->dataDir = Commands::DataDirOption(app);
        Screenshot(*opts);
    });
});

}  // namespace
