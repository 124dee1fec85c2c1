#include "sim/Autoplayer.h"

#include "economy/Bank.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "sim/Harness.h"
#include "tutorials/FirstGame.h"

namespace {
// What a sensible player buys first: a region that is offered, then the power plant.
const char* const Purchases[] = {"Region02UnlockBTN", "Region03UnlockBTN", "Region04UnlockBTN", "PowerPlantUpgradeBtn"};
// Dialogs that a player simply reads and closes.
const char* const Dismissals[] = {"GreetingButton"};
// The button a player taps to show each hidden part of the HUD that holds purchases.
const std::pair<const char*, const char*> Openers[] = {{"UpgradePanel", "UpgradeBtn"},
                                                       {"Production", "ProductionTabButton"},
                                                       {"Distribution", "DistributionTabButton"},
                                                       {"Consumption", "ConsumptionTabButton"}};

// The strategies by the names that --strategy takes.
const std::pair<const char*, Autoplayer::Strategy> Strategies[] = {{"greedy", Autoplayer::Strategy::Greedy},
                                                                   {"idle", Autoplayer::Strategy::Idle}};

// The outermost hidden object above (or at) `g`.
zt::GameObject* OutermostHidden(zt::GameObject& g) {
    zt::GameObject* hidden = nullptr;
    for (zt::Transform* t = &g.transform(); t; t = t->parent())
        if (!t->gameObject().activeSelf()) hidden = &t->gameObject();
    return hidden;
}
}  // namespace

bool Autoplayer::Parse(const std::string& name, Strategy& out) {
    for (const auto& [known, strategy] : Strategies)
        if (name == known) {
            out = strategy;
            return true;
        }
    return false;
}

std::vector<std::string> Autoplayer::StrategyNames() {
    std::vector<std::string> names;
    for (const auto& entry : Strategies) names.emplace_back(entry.first);
    return names;
}

bool Autoplayer::IsPurchase(const std::string& button) {
    for (const char* name : Purchases)
        if (button == name) return true;
    return false;
}

bool Autoplayer::TryPress(Harness& game, const std::string& name) {
    zt::Button* b = game.button(name);
    if (!b || !b->interactable()) return false;
    // Open the panel, then the tab, that hold the button, as a player would.
    for (int step = 0; step < 4 && !b->gameObject().activeInHierarchy(); ++step) {
        zt::GameObject* hidden = OutermostHidden(b->gameObject());
        const char* opener = nullptr;
        for (auto& [part, button] : Openers)
            if (hidden && hidden->name == part) opener = button;
        if (!opener || !game.press(opener)) return false;
    }
    return b->Click();
}

std::vector<std::string> Autoplayer::Step(Harness& game) {
    std::vector<std::string> pressed;
    for (const char* name : Dismissals)
        if (game.shown(name) && game.press(name)) pressed.emplace_back(name);
    if (FirstGame* intro = FirstGame::instance.get()) {
        zt::GameObject* start = intro->FirstStartButton;
        if (start && start->activeInHierarchy())
            if (auto* b = start->GetComponent<zt::Button>(); b && b->Click()) pressed.push_back(start->name);
    }
    if (_strategy == Strategy::Idle) return pressed;
    // Keep tapping a button while each tap buys something (the money goes down).
    for (const char* name : Purchases)
        for (int taps = 0; taps < 100; ++taps) {
            double before = Bank::instance ? Bank::instance->CurrentTotal() : 0;
            if (!TryPress(game, name) || !Bank::instance || Bank::instance->CurrentTotal() >= before) break;
            pressed.emplace_back(name);
        }
    return pressed;
}
