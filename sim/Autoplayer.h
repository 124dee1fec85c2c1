#pragma once
#include <string>
#include <vector>

class Harness;
class Milestones;

// Plays like a sensible player: starts the first game, then once a second buys what it can afford, the
// next region first, then the power plant, opening the panel that holds the button when needed.
class Autoplayer {
public:
    enum class Strategy { Greedy, Idle };
    explicit Autoplayer(Strategy strategy) : _strategy(strategy) {}

    // One look at the game; returns the names of the buttons it pressed.
    std::vector<std::string> Step(Harness& game);

    static bool Parse(const std::string& name, Strategy& out);
    // Whether pressing the button of that name buys something (a greeting or the start button does not).
    static bool IsPurchase(const std::string& button);
    // Every strategy's name, in the order of the help texts.
    static std::vector<std::string> StrategyNames();

private:
    bool TryPress(Harness& game, const std::string& name);
    Strategy _strategy;
};
