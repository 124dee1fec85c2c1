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
// The HUD button that opens the upgrade panel.
const char* const UpgradePanelOpener = "UpgradeBtn";
// The upgrade panel's pages and the tabs that show them.
const std::pair<const char*, const char*> TabOfPage[] = {
    {"Production", "ProductionTabButton"}, {"Distribution", "DistributionTabButton"}, {"Consumption", "ConsumptionTabButton"}};
}  // namespace

bool Autoplayer::Parse(const std::string& name, Strategy& out) {
    if (name == "greedy") out = Strategy::Greedy;
    else if (name == "idle") out = Strategy::Idle;
    else return false;
    return true;
}

bool Autoplayer::TryPress(Harness& game, const std::string& name) {
    zt::Button* b = game.button(name);
    if (!b || !b->interactable()) return false;
    if (!b->gameObject().activeInHierarchy()) game.press(UpgradePanelOpener);
    for (zt::Transform* t = b->transform().parent(); t && !b->gameObject().activeInHierarchy(); t = t->parent())
        for (auto [page, tab] : TabOfPage)
            if (t->gameObject().name == page) game.press(tab);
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
