#pragma once
#include <string>
#include <vector>

class Harness;
class Milestones;

// Plays like a sensible player: starts the first game, then once a second buys what it can afford, the
// next region first, then a new car station or the train (saving for one that costs a few minutes of
// income), then the power plant, then the buildings' upgrades, opening the panel that holds the button
// when needed. `idle` only starts the game; `greedy` buys and never taps; `tapper` buys
// and, as an engaged player, taps the power handle three times a second for ten seconds of every minute.
class Autoplayer {
public:
    enum class Strategy { Greedy, Idle, Tapper };
    explicit Autoplayer(Strategy strategy) : _strategy(strategy) {}

    static constexpr int TapsPerSecond = 3;
    static constexpr double BurstSeconds = 10;
    static constexpr double BurstEverySeconds = 60;

    // One look at the game; returns the names of the buttons it pressed.
    std::vector<std::string> Step(Harness& game);
    // Whether the player taps during the second that starts `gameSeconds` into the run.
    bool TapsDuring(double gameSeconds) const;
    // One tap of the power handle, if it is on view; true when it was tapped.
    static bool TapHandle(Harness& game);

    static bool Parse(const std::string& name, Strategy& out);
    // Whether pressing the button of that name buys something (a greeting or the start button does not).
    static bool IsPurchase(const std::string& button);
    // Every strategy's name, in the order of the help texts.
    static std::vector<std::string> StrategyNames();

private:
    bool TryPress(Harness& game, const std::string& name);
    void BuyWhileAffordable(Harness& game, const char* name, std::vector<std::string>& pressed);
    Strategy _strategy;
};
