#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/ProgressLine.h"
#include "core/SaveSystem.h"
#include "core/StringKeys.h"
#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "frontend/PacePlot.h"
#include "platform/FloatText.h"
#include "platform/Preferences.h"
#include "platform/StopSignals.h"
#include "platform/TextFile.h"
#include "platform/Time.h"
#include "sim/Autoplayer.h"
#include "sim/Harness.h"
#include "sim/Milestones.h"
#include "sim/PaceTrace.h"
#include "sim/ScriptRunner.h"
#include "sim/StateDump.h"
#include "tutorials/TutorialFlow.h"
#include "ui/AbbrevationUtility.h"

namespace {

struct SimulateOptions {
    double seconds = 0;
    std::string strategy = "greedy";
    std::string csv, script, dump, plot;
    CommandLine::Size plotSize{1600, 900};
    float frame = ScriptRunner::SimulateFrameSeconds;
};

// "greedy or idle", "greedy, idle or tapper".
std::string KnownStrategies() {
    const auto names = Autoplayer::StrategyNames();
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i)
        out += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return out;
}

// The strategies of a comma list, each known and named once.
std::vector<std::pair<std::string, Autoplayer::Strategy>> ReadStrategies(const std::string& list) {
    std::vector<std::pair<std::string, Autoplayer::Strategy>> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = list.find(',', from);
        const std::string name = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        Autoplayer::Strategy strategy;
        if (!Autoplayer::Parse(name, strategy))
            throw CommandLine::UsageError("--strategy wants " + KnownStrategies() +
                                          ", or several joined by commas (not \"" + name + "\")");
        for (const auto& [known, _] : out)
            if (known == name) throw CommandLine::UsageError("--strategy names \"" + name + "\" twice");
        out.emplace_back(name, strategy);
        if (comma == std::string::npos) return out;
        from = comma + 1;
    }
}

void WriteFileOrThrow(const std::string& option, const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !(out << content)) throw std::runtime_error("cannot write " + option + " \"" + path + "\"");
}

// The autoplayer's run of `seconds` game seconds, with the milestones as they happen in the CSV file and
// every second in the trace of the chart. A stop signal (Ctrl+C) ends it early; the milestones so far
// stand. Returns the game seconds played.
double Autoplay(Harness& game, Autoplayer& player, double seconds, Milestones& milestones, std::ofstream& csv,
                PaceTrace& trace) {
    const double start = zt::Time::time();
    std::size_t written = 0;
    ProgressLine progress(seconds);
    trace.Observe(0);
    for (double t = 0; t < seconds && !zt::StopSignals::Received(); t += 1) {
        // Whole seconds, the last one cut to what is left of the run (--seconds 2.5 plays 2.5 s).
        const double step = std::min(1.0, seconds - t);
        for (const std::string& pressed : player.Step(game))
            if (Autoplayer::IsPurchase(pressed)) milestones.Purchase(zt::Time::time() - start, pressed);
        if (player.TapsDuring(t)) {
            const int taps = player.TapsPerSecondOf();
            for (int tap = 0; tap < taps; ++tap) {
                if (player.WouldTapNow()) player.TapHandle(game);
                game.advance(step / taps);
            }
        } else {
            game.advance(step);
        }
        player.ChaseThieves(zt::Time::time() - start);
        milestones.Observe(zt::Time::time() - start);
        trace.Observe(zt::Time::time() - start);
        for (; csv && written < milestones.entries().size(); ++written) {
            const auto& e = milestones.entries()[written];
            csv << e.gameSeconds << ',' << e.level << ',' << e.money << ',' << e.incomePerSecond << ',' << e.buildingsPerSecond
                << ",\"" << e.event << "\"\n";
        }
        progress.Update(t + step);
    }
    return zt::Time::time() - start;
}

void Simulate(const SimulateOptions& o, const CLI::App& app) {
    const auto strategies = ReadStrategies(o.strategy);
    if (strategies.size() > 1) {
        // Each strategy plays a fresh game; what belongs to one game cannot be shared between them.
        for (const auto& [option, given] : {std::pair{"--script", !o.script.empty()}, std::pair{"--dump-state", !o.dump.empty()},
                                            std::pair{"--csv", !o.csv.empty()},
                                            std::pair{"--data-dir", !Commands::DataDirOption(app).empty()}})
            if (given) throw CommandLine::UsageError(std::string(option) + " plays one strategy: name one with --strategy");
    }
    if (!o.plot.empty() && !(o.seconds > 0))
        throw CommandLine::UsageError("--plot draws the autoplayer's run: give its length with --seconds");
    // Two outputs in one file would leave only the last one written.
    {
        std::vector<std::pair<const char*, std::filesystem::path>> outputs;
        for (const auto& [option, path] : {std::pair{"--csv", &o.csv}, std::pair{"--dump-state", &o.dump}, std::pair{"--plot", &o.plot}})
            if (!path->empty()) {
                std::error_code ec;
                const auto where = std::filesystem::weakly_canonical(std::filesystem::absolute(*path), ec);
                for (const auto& [other, otherWhere] : outputs)
                    if (where == otherWhere)
                        throw CommandLine::UsageError(std::string(other) + " and " + option + " name the same file \"" + *path + "\"");
                outputs.emplace_back(option, where);
            }
    }
    // Every file is checked before anything is played, so a long run never ends in a file it cannot write.
    const std::vector<ScriptRunner::Step> steps = Commands::ReadScript(o.script);
    // Short frames make a run longer in the playing: it may take as many frames as a week at the usual
    // frame, not a week of frames a fiftieth as long.
    const double frames = (o.seconds + ScriptRunner::PlaySeconds(steps)) / zt::ShortestDouble(o.frame);  // 0.001, not 0.0010000000475
    constexpr double MostFrames = ScriptRunner::MostPlaySeconds / ScriptRunner::SimulateFrameSeconds;
    if (frames > MostFrames + 0.5) {
        std::ostringstream says;
        says << "a run plays at most " << std::llround(MostFrames) << " frames (a week at 0.05 s a frame), and --frame "
             << o.frame << " would play " << std::llround(frames) << ": ask for fewer seconds or longer frames";
        throw CommandLine::UsageError(says.str());
    }
    if (!o.dump.empty()) CommandLine::CheckWritable("--dump-state", o.dump);
    if (!o.plot.empty()) {
        CommandLine::CheckPngName("--plot", o.plot);
        CommandLine::CheckWritable("--plot", o.plot);
    }
    std::ofstream csv;
    if (!o.csv.empty()) {
        CommandLine::CheckWritable("--csv", o.csv);
        csv.open(o.csv, std::ios::trunc);
        if (!csv) throw std::runtime_error("cannot write --csv \"" + o.csv + "\"");
        csv << "game_seconds,level,money,income_per_second,buildings_per_second,event\n";
    }
    // Ctrl+C ends the run early with what it has so far (the table, the state) instead of losing it.
    zt::StopSignals::Watch();
    std::vector<PaceTrace> runs;
    for (const auto& [name, strategy] : strategies) {
        if (zt::StopSignals::Received()) break;
        if (strategies.size() > 1) std::cout << (runs.empty() ? "" : "\n") << "strategy " << name << "\n";
        runs.emplace_back();
        runs.back().strategy = steps.empty() ? name : "script, then idle";
        std::string summary;
        // A simulation never touches the player's own save: it plays in a fresh folder kept in memory
        // unless one is named.
        Harness::Options options = Commands::HeadlessOptions(app, ScriptRunner::MovesWallClock(steps));
        options.inMemory = options.dataDir.empty();
        options.frameSeconds = o.frame;
        Harness game(options);
        game.frames(1);  // the scene's first frame: the game decides between a first and a later game
        Commands::NoteUnreadSave(game);
        const bool firstGame = zt::Preferences::GetInt(StringKeys::FIRST_GAME, 1) == 1;

        std::size_t stepsPlayed = 0;
        if (!steps.empty()) {
            try {
                stepsPlayed = ScriptRunner::Run(game, steps, std::cout);
            } catch (const ScriptError& e) {
                throw CommandLine::UsageError(o.script + ": " + e.what());
            }
        }
        if (o.seconds > 0) {
            Autoplayer player(steps.empty() ? strategy : Autoplayer::Strategy::Idle);
            Milestones milestones;
            const double played = Autoplay(game, player, o.seconds, milestones, csv, runs.back());
            runs.back().milestones = milestones.entries();
            milestones.PrintTable(std::cout);
            if (strategy == Autoplayer::Strategy::Tutorial && steps.empty())
                if (auto* flow = TutorialFlow::instance.get()) {
                    std::cout << "Tutorials:\n";
                    for (const auto& m : flow->Timeline)
                        std::cout << "  " << Milestones::Clock(m.gameSeconds) << "  " << TutorialNameText(m.name)
                                  << (m.started ? " started" : " ended") << "\n";
                    if (zt::Preferences::GetInt(StringKeys::FIRST_GAME, 1) == 0)
                        std::cout << "The first game is over" << (zt::TextFile::Exists(SaveSystem::SaveFile()) ? " and saved" : ", but no save was written") << "\n";
                }
            std::cout << milestones.HazardSummary() << "\n" << milestones.WaitSummary() << "\n";
            if (zt::StopSignals::Received())
                std::cout << "Stopped after " << Milestones::Clock(played) << " of game time, of the "
                          << Milestones::Clock(o.seconds) << " asked for\n";
        } else {
            // What the run did, in one line.
            std::ostringstream line;
            if (steps.empty())
                line << "Started " << (firstGame ? "a first game" : "the saved game")
                     << " and played its first frame (--seconds N lets the autoplayer play on, --script FILE plays a script)";
            else if (stepsPlayed < steps.size())
                line << "Stopped " << o.script << " after " << stepsPlayed << " of " << steps.size() << " steps, "
                     << Milestones::Clock(zt::Time::time()) << " of game time";
            else
                line << "Played " << o.script << ": " << steps.size() << (steps.size() == 1 ? " step" : " steps")
                     << " in " << Milestones::Clock(zt::Time::time()) << " of game time";
            if (auto* plant = ElectricityManagement::instance.get()) line << "; power plant level " << plant->CurrentUpgradeLevel;
            if (Bank* bank = Bank::instance.get()) line << ", money " << AbbrevationUtility::AbbreviateNumber(bank->CurrentTotal());
            summary = line.str();
        }
        if (!o.dump.empty()) {
            WriteFileOrThrow("--dump-state", o.dump, StateDump::Capture().dump(2) + "\n");
            summary += (summary.empty() ? "State written to " : "; state written to ") + o.dump;
        }
        Commands::EndAsAClosedWindow(game);
        if (!summary.empty()) std::cout << summary << "\n";
    }
    if (!o.plot.empty()) {
        frontend::PacePlot::Write(runs, o.plotSize.width, o.plotSize.height, o.plot);
        std::cout << "Chart written to " << o.plot << "\n";
    }
    // The harness and its temporary folder are gone: a stop signal now ends the command as it asked.
    zt::StopSignals::EndByReceived();
}

Commands::Registrar reg([](CLI::App& app) {
    auto* cmd = app.add_subcommand("simulate", "Play the game headless at full speed and report its pace");
    auto o = std::make_shared<SimulateOptions>();
    CommandLine::Add(*cmd, "--seconds", [o](const std::string& text) {
        o->seconds = CommandLine::ReadNumber("--seconds", text, 0, ScriptRunner::MostPlaySeconds,
                                             std::string("a number of seconds from 0 to ") + ScriptRunner::MostPlayText);
    }, std::string("Seconds of game time for the autoplayer (at most ") + ScriptRunner::MostPlayText + ")", "SECONDS");
    cmd->add_option("--strategy", o->strategy,
                    "How the autoplayer plays: " + KnownStrategies() + " (greedy by default); a comma list plays each")
        ->type_name("NAME[,NAME...]");
    cmd->add_option("--plot", o->plot, "Draw money, income and plant level over the run as a PNG chart")->type_name("FILE");
    CommandLine::Add(*cmd, "--plot-size", [o](const std::string& text) {
        // A smaller chart cannot hold its title, legend and labels.
        o->plotSize = CommandLine::ReadSize("--plot-size", text, {640, 360}, {1600, 900});
    }, "Size of the chart in pixels, at least 640x360 (default 1600x900)", "WxH");
    cmd->add_option("--csv", o->csv, "Write the milestones as CSV to this file")->type_name("FILE");
    cmd->add_option("--script", o->script, "Play a script of timed actions (see the README)")->type_name("FILE");
    cmd->add_option("--dump-state", o->dump, "Write the game state at the end as JSON to this file")->type_name("FILE");
    CommandLine::Add(*cmd, "--frame", [o](const std::string& text) {
        o->frame = static_cast<float>(CommandLine::ReadNumber("--frame", text, 0.001, 1.0, "seconds per frame, from 0.001 to 1"));
    }, "Seconds per frame (default 0.05)", "SECONDS");
    cmd->callback([o, &app] { Simulate(*o, app); });
});

}  // namespace
