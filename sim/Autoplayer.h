#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class Harness;
class Milestones;
namespace zt {
class Button;
}

// Plays like a sensible player: starts the first game, then once a second buys what it can afford, the
// next region first, then a new car station or the train (saving for one that costs a few minutes of
// income), then the power plant, then the buildings' upgrades, opening the panel that holds the button
// when needed. `idle` only starts the game; `greedy` buys and never taps; `tapper` buys and, as an
// engaged player, taps the power handle three times a second for ten seconds of every minute, but only
// while the needle of the region on view stands below 80 %; `reckless` buys and taps five times a second
// whatever the needle says; those four know the game and pass the first game's tutorials at once.
// `tutorial` is a new player: it does what the tutorial on screen asks (reads each message to its end and
// taps it away, taps the control the guide points at) and otherwise buys as `greedy`. Every strategy but `idle` repairs burning cables as soon as it can, takes a
// revive that is offered, and taps a thief away a few seconds after he starts robbing.
class Autoplayer {
public:
    enum class Strategy { Greedy, Idle, Tapper, Reckless, Tutorial };
    explicit Autoplayer(Strategy strategy) : _strategy(strategy) {}

    static constexpr int TapsPerSecond = 3;
    static constexpr int RecklessTapsPerSecond = 5;
    static constexpr double BurstSeconds = 10;
    static constexpr double BurstEverySeconds = 60;
    // A careful player stops tapping once the needle of the region on view reaches this share.
    static constexpr double CarefulLoad = 0.8;
    // How long after a thief starts robbing the player taps him away.
    static constexpr double ThiefReactionSeconds = 3;

    // One look at the game; returns the names of the buttons it pressed.
    std::vector<std::string> Step(Harness& game);
    // Whether the player taps during the second that starts `gameSeconds` into the run, and how often.
    bool TapsDuring(double gameSeconds) const;
    int TapsPerSecondOf() const { return _strategy == Strategy::Reckless ? RecklessTapsPerSecond : TapsPerSecond; }
    // Whether the player taps now: the careful player watches the needle of the region on view.
    bool WouldTapNow() const;
    // One tap of the power handle, if it is on view; true when it was tapped.
    bool TapHandle(Harness& game);
    // Taps away every thief who has been robbing for the reaction time; `gameSeconds` is the clock.
    void ChaseThieves(double gameSeconds);

    static bool Parse(const std::string& name, Strategy& out);
    // Whether pressing the button of that name buys something (a greeting or the start button does not).
    static bool IsPurchase(const std::string& button);
    // Every strategy's name, in the order of the help texts.
    static std::vector<std::string> StrategyNames();

private:
    // Presses the button (or the named one), opening the panel and the tab that hold it first; false
    // when it is missing, not interactable or cannot be reached.
    bool TryPress(Harness& game, zt::Button* button);
    bool TryPress(Harness& game, const char* name) { return TryPress(game, Fixed(game, name)); }
    // The button of one of the names it presses (the names of its own tables), looked up through the
    // harness once until an object is made, freed or renamed: it asks for a score of them every second.
    zt::Button* Fixed(Harness& game, const char* name);
    // Does what the tutorial on screen asks; true while a tutorial holds the player's attention.
    bool FollowTutorial(Harness& game, std::vector<std::string>& pressed);
    // Repairs what burns and takes an offered revive; returns what it pressed.
    void Mend(Harness& game, std::vector<std::string>& pressed);
    void BuyWhileAffordable(Harness& game, const char* name, std::vector<std::string>& pressed);
    Strategy _strategy;
    std::vector<std::pair<const void*, double>> _thievesSeen;  // a robbed pole and when he was first seen
    std::vector<std::pair<const char*, zt::Button*>> _fixed;  // by the name's own text, not its letters
    std::uint64_t _fixedAt = 0, _fixedRenamingsAt = 0;
};
