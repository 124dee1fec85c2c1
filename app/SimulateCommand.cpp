#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/Commands.h"
#include "platform/DataFolder.h"
#include "platform/Time.h"
#include "sim/Autoplayer.h"
#include "sim/Harness.h"
#include "sim/Milestones.h"
#include "sim/ScriptRunner.h"
#include "sim/StateDump.h"

namespace {

struct SimulateOptions {
    double seconds = 0;
    std::string strategy = "greedy";
    std::string csv, script, dump;
    float frame = ScriptRunner::SimulateFrameSeconds;
};

void WriteFileOrThrow(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !(out << content)) throw std::runtime_error("cannot write \"" + path + "\"");
}

int Simulate(const SimulateOptions& o, const std::filesystem::path& dataDir) {
    Autoplayer::Strategy strategy;
    if (!Autoplayer::Parse(o.strategy, strategy)) {
        std::cerr << "zentoria simulate: unknown strategy \"" << o.strategy << "\" (greedy or idle)\n";
        return 2;
    }
    std::vector<ScriptRunner::Step> steps;
    if (!o.script.empty()) {
        try {
            steps = ScriptRunner::ParseFile(o.script);
        } catch (const ScriptError& e) {
            std::cerr << "zentoria simulate: " << o.script << ": " << e.what() << "\n";
            return 2;
        }
    }
    Harness::Options options;
    options.frameSeconds = o.frame;
    options.dataDir = dataDir;
    Harness game(options);
    game.frames(1);  // the scene's first frame: the game decides between a first and a later game
    Milestones milestones;

    if (!steps.empty()) {
        try {
            ScriptRunner::Run(game, steps, std::cout);
        } catch (const ScriptError& e) {
            std::cerr << "zentoria simulate: " << o.script << ": " << e.what() << "\n";
            return 2;
        }
    }

    std::ofstream csv;
    if (!o.csv.empty()) {
        csv.open(o.csv, std::ios::trunc);
        if (!csv) {
            std::cerr << "zentoria simulate: cannot write \"" << o.csv << "\"\n";
            return 2;
        }
        csv << "game_seconds,level,money,income_per_second,event\n";
    }
    if (o.seconds > 0) {
        Autoplayer player(steps.empty() ? strategy : Autoplayer::Strategy::Idle);
        const double start = zt::Time::time();
        std::size_t written = 0;
        for (double t = 0; t < o.seconds; t += 1) {
            for (const std::string& pressed : player.Step(game)) milestones.Purchase(zt::Time::time() - start, pressed);
            game.advance(1);
            milestones.Observe(zt::Time::time() - start);
            for (; csv && written < milestones.entries().size(); ++written) {
                const auto& e = milestones.entries()[written];
                csv << e.gameSeconds << ',' << e.level << ',' << e.money << ',' << e.incomePerSecond << ",\"" << e.event << "\"\n";
            }
        }
        milestones.PrintTable(std::cout);
        double region4 = milestones.TimeOf("region 4 bought");
        std::cout << "longest wait between purchases" << (region4 >= 0 ? " before region 4 was bought: " : ": ")
                  << Milestones::Clock(milestones.LongestWait(region4)) << "\n";
    }
    if (!o.dump.empty()) WriteFileOrThrow(o.dump, StateDump::Capture().dump(2) + "\n");
    return 0;
}

Commands::Registrar reg([](CLI::App& app) {
    auto* cmd = app.add_subcommand("simulate", "Play the game headless at full speed and report its pace");
    auto o = std::make_shared<SimulateOptions>();
    cmd->add_option("--seconds", o->seconds, "Seconds of game time for the autoplayer")->check(CLI::NonNegativeNumber);
    cmd->add_option("--strategy", o->strategy, "How the autoplayer plays: greedy or idle");
    cmd->add_option("--csv", o->csv, "Write the milestones as CSV to this file");
    cmd->add_option("--script", o->script, "Play a script of timed actions (see the README)");
    cmd->add_option("--dump-state", o->dump, "Write the game state at the end as JSON to this file");
    cmd->add_option("--frame", o->frame, "Seconds per frame")->check(CLI::Range(0.001, 1.0));
    cmd->callback([o, &app] {
        // A simulation never touches the player's own save: it plays in a fresh folder unless one is given.
        const bool chosen = !Commands::DataDirOption(app).empty();
        std::filesystem::path dir = chosen ? zt::DataFolder::Path() : std::filesystem::path();
        int status = Simulate(*o, dir);
        if (status != 0) throw CLI::RuntimeError(status);
    });
});

}  // namespace
