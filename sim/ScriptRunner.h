#pragma once
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

class Harness;

// A malformed script line or a step that cannot be carried out, with its line number.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message), _line(line) {}
    int line() const { return _line; }

private:
    int _line;
};

// Plays a script of timed actions against a running game (format in the README):
//   wait SECONDS | press NAME | tap NAME | tapui NAME | repeat N ACTION... | money AMOUNT |
//   setting NAME VALUE | fire REGION | pref int|float|string KEY VALUE | focus lost|gained | restart |
//   wallclock SECONDS | snapshot LABEL | notification NAME
// Names with spaces go in double quotes; "#" starts a comment.
class ScriptRunner {
public:
    // The frame length `zentoria simulate` plays at unless told otherwise; the golden runs use it too.
    static constexpr float SimulateFrameSeconds = 0.05f;
    // The most game time one run plays: a week. Greedy play takes the whole game through in hours, and
    // a week of headless play takes well under a minute, so a larger figure is a slip of the keyboard
    // that would play on until stopped. It bounds --seconds and the waits of a script, each and in all.
    static constexpr double MostPlaySeconds = 7 * 24 * 3600.0;
    static constexpr const char* MostPlayText = "604800 (a week)";

    struct Step {
        int line = 0;
        std::vector<std::string> words;
    };

    // Reads the whole script first, so a malformed line stops the run before anything is played.
    static std::vector<Step> Parse(std::istream& in);
    static std::vector<Step> ParseFile(const std::string& path);
    // Whether the steps move the wall clock (with "wallclock").
    static bool MovesWallClock(const std::vector<Step>& steps);
    // The seconds the steps play with "wait", their repeats included.
    static double PlaySeconds(const std::vector<Step>& steps);

    // Plays the steps; `notes` receives what a player would notice (a press on a disabled button). A stop
    // signal ends the run in the step it came in; returns the number of steps played in full.
    static std::size_t Run(Harness& game, const std::vector<Step>& steps, std::ostream& notes);

private:
    static void Check(const Step& step, std::size_t at);
    static void Perform(Harness& game, const Step& step, std::size_t at, std::ostream& notes);
};
