#include "sim/DebugActions.h"
#include "sim/Autoplayer.h"

#include <cmath>

#include "boost/CarStation.h"
#include "boost/Train.h"
#include "economy/Bank.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "hazards/RobberyOnTouch.h"
#include "hazards/SubPole.h"
#include "hazards/Voltammeter.h"
#include "ui/UIControlRoom.h"
#include "ui/UIUpgrade.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/ObjectName.h"
#include "platform/Scene.h"
#include "scene/WorldParts.h"
#include "sim/Harness.h"
#include "core/StringKeys.h"
#include "platform/Preferences.h"
#include "tutorials/FirstGame.h"
#include "tutorials/TutorialFlow.h"
#include "tutorials/UITutorial.h"

namespace {
// What a sensible player buys first: a region that is offered, then the power plant, then with what is
// left the upgrades of the buildings that earn on the side.
const char* const Regions[] = {"Region02UnlockBTN", "Region03UnlockBTN", "Region04UnlockBTN"};
const char* const Plant = "PowerPlantUpgradeBtn";
// What mends each region (1 to 4): its revive, and the repair of its cables with the next capacity level
// or, at the top level, alone.
const char* const ReviveButtons[] = {"ReviveButton01", "ReviveButton02", "ReviveButton03", "ReviveButton04"};
const char* const CableRepairs[] = {"Region01CablesPLUSrepair", "Region02CablesPLUSrepair", "Region03CablesPLUSrepair",
                                    "Region04CablesPLUSrepair"};
const char* const TopCableRepairs[] = {"Region01Cables", "Region02Cables", "Region03Cables", "Region04Cables"};
const char* const CloseRevive = "CloseRevivePanel";
const char* const PowerHandle = "PowerHandleButton";
// A new building (a car station of a bought region, the train) is bought as soon as the money is there,
// and saved for, before anything else, when it costs at most this many seconds of the income.
constexpr double SaveForBuildingSeconds = 240;

struct Building {
    const char* button;
    const ChargedBuilding* (*find)();
};
const CarStation* StationOf(int region) { return UIUpgrade::instance ? UIUpgrade::instance->CarStationOf(region) : nullptr; }
const Building Buildings[] = {{"CarStation01UpgradeBtn", []() -> const ChargedBuilding* { return StationOf(1); }},
                              {"CarStation02UpgradeBtn", []() -> const ChargedBuilding* { return StationOf(2); }},
                              {"CarStation03UpgradeBtn", []() -> const ChargedBuilding* { return StationOf(3); }},
                              {"CarStation04UpgradeBtn", []() -> const ChargedBuilding* { return StationOf(4); }},
                              {"TrainUpgradeBtn", []() -> const ChargedBuilding* { return Train::instance.get(); }}};

// The button a player taps to show each hidden part of the HUD that holds purchases.
const std::pair<const char*, const char*> Openers[] = {{"UpgradePanel", "UpgradeBtn"},
                                                       {"Production", "ProductionTabButton"},
                                                       {"Distribution", "DistributionTabButton"},
                                                       {"Consumption", "ConsumptionTabButton"}};

// The strategies by the names that --strategy takes.
const std::pair<const char*, Autoplayer::Strategy> Strategies[] = {{"greedy", Autoplayer::Strategy::Greedy},
                                                                   {"idle", Autoplayer::Strategy::Idle},
                                                                   {"tapper", Autoplayer::Strategy::Tapper},
                                                                   {"reckless", Autoplayer::Strategy::Reckless},
                                                                   {"tutorial", Autoplayer::Strategy::Tutorial}};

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
    for (const char* name : Regions)
        if (button == name) return true;
    for (const Building& b : Buildings)
        if (button == b.button) return true;
    // A repair of the cables (with the next capacity level below the top one).
    if (button.rfind("Region", 0) == 0 && button.find("Cables") != std::string::npos) return true;
    return button == Plant;
}

zt::Button* Autoplayer::Fixed(Harness& game, const char* name) {
    const zt::Scene& scene = zt::Scene::Main();
    if (_fixedAt != scene.objectsVersion() || _fixedRenamingsAt != zt::ObjectName::Renamings()) {
        _fixed.clear();
        _fixedAt = scene.objectsVersion();
        _fixedRenamingsAt = zt::ObjectName::Renamings();
    }
    for (auto& [known, button] : _fixed)
        if (known == name) {
            if (!button || button->gameObject().IsAlive()) return button;
            button = game.button(name);  // destroyed since, not yet freed
            return button;
        }
    zt::Button* button = game.button(name);
    _fixed.emplace_back(name, button);
    return button;
}

bool Autoplayer::TryPress(Harness& game, zt::Button* b) {
    if (!b || !b->interactable()) return false;
    // Open the panel, then the tab, that hold the button, as a player would.
    for (int step = 0; step < 4 && !b->gameObject().activeInHierarchy(); ++step) {
        zt::GameObject* hidden = OutermostHidden(b->gameObject());
        const char* opener = nullptr;
        for (auto& [part, button] : Openers)
            if (hidden && hidden->name == part) opener = button;
        zt::Button* open = opener ? Fixed(game, opener) : nullptr;
        if (!open || !open->Click()) return false;
    }
    return b->Click();
}

bool Autoplayer::TapsDuring(double gameSeconds) const {
    if (_strategy == Strategy::Reckless) return true;
    return _strategy == Strategy::Tapper && std::fmod(gameSeconds, BurstEverySeconds) < BurstSeconds;
}

bool Autoplayer::WouldTapNow() const {
    if (_strategy != Strategy::Tapper) return _strategy == Strategy::Reckless;
    const UIControlRoom* room = UIControlRoom::instance.get();
    const UIUpgrade* panel = UIUpgrade::instance.get();
    if (!room || !panel) return false;
    const Voltammeter* dial = panel->Voltammeters[room->CurrentActiveRegion()];
    if (!dial || dial->FullPowerPotential <= 0) return true;
    return dial->TotalCurrentWattInVoltammeter / dial->FullPowerPotential < CarefulLoad;
}

void Autoplayer::ChaseThieves(double gameSeconds) {
    if (_strategy == Strategy::Idle) return;
    auto* control = SubstationsControl::instance.get();
    if (!control) return;
    std::vector<std::pair<const void*, double>> seen;
    for (Substation* s : control->Substations)
        for (SubPole* pole : s ? s->subPoles : std::vector<SubPole*>{}) {
            if (!pole->BeingRobbed() || pole->CurrentThievesCount == 0) continue;
            double since = gameSeconds;
            for (const auto& [known, at] : _thievesSeen)
                if (known == pole) since = at;
            if (gameSeconds - since < ThiefReactionSeconds) {
                seen.emplace_back(pole, since);
                continue;
            }
            // The thief is tapped where he stands, whatever region is on view.
            if (pole->ThiefCar)
                if (auto* thief = pole->ThiefCar->GetComponent<RobberyOnTouch>()) thief->OnTap();
        }
    _thievesSeen = std::move(seen);
}

void Autoplayer::Mend(Harness& game, std::vector<std::string>& pressed) {
    const auto pressShown = [&](const char* name) {
        zt::Button* b = Fixed(game, name);
        if (b && b->gameObject().activeInHierarchy() && b->Click()) pressed.emplace_back(name);
    };
    pressShown(CloseRevive);
    for (int n = 1; n <= 4; ++n) {
        pressShown(ReviveButtons[n - 1]);
        auto* panel = UIUpgrade::instance.get();
        const Voltammeter* dial = panel ? panel->Voltammeters[n - 1] : nullptr;
        if (!dial || !dial->substation || !dial->substation->OnFire) continue;
        const char* repair = dial->FullPotential ? TopCableRepairs[n - 1] : CableRepairs[n - 1];
        if (TryPress(game, repair)) pressed.emplace_back(repair);
    }
}

// A new player reads each message to its end and taps it away, and taps the control the guide points at,
// through the pointer as a finger would.
bool Autoplayer::FollowTutorial(Harness& game, std::vector<std::string>& pressed) {
    UITutorial* panel = UITutorial::instance.get();
    TutorialFlow* flow = TutorialFlow::instance.get();
    if (!panel || !flow) return false;
    if (zt::GameObject* target = panel->CurrentTarget(); target && target->activeInHierarchy()) {
        if (game.tapUi(target->name)) pressed.push_back(target->name);
        return true;
    }
    if (panel->PanelShown()) {
        if (panel->FinishedTyping() && game.press("TutorialPanel")) pressed.emplace_back("TutorialPanel");
        return true;
    }
    // The laboratory opened by its tutorial is looked at, then closed.
    if (flow->OnVoltammeterTutorial && game.shown("CloseLabratoryPanel")) {
        if (game.press("CloseLabratoryPanel")) pressed.emplace_back("CloseLabratoryPanel");
        return true;
    }
    // A message about to open, or pictures still flying; a first game not yet started waits for its guide.
    return flow->Current().has_value() || !flow->Waiting().empty() ||
           (zt::Preferences::GetInt(StringKeys::FIRST_GAME) == 1 && FirstGame::instance &&
            FirstGame::instance->FirstStartButton && FirstGame::instance->FirstStartButton->activeInHierarchy());
}

bool Autoplayer::TapHandle(Harness& game) {
    zt::Button* handle = Fixed(game, PowerHandle);
    return handle && handle->gameObject().activeInHierarchy() && handle->Click();
}

std::vector<std::string> Autoplayer::Step(Harness& game) {
    std::vector<std::string> pressed;
    if (_strategy == Strategy::Tutorial) {
        if (FollowTutorial(game, pressed)) return pressed;
    } else if (FirstGame* intro = FirstGame::instance.get()) {
        // These players know the game: they start the plant and pass the first game's tutorials at once.
        zt::GameObject* start = intro->FirstStartButton;
        if (start && start->activeInHierarchy())
            if (auto* b = start->GetComponent<zt::Button>(); b && b->Click()) {
                pressed.push_back(start->name);
                DebugActions::SkipTutorials();
            }
    }
    if (_strategy == Strategy::Idle) return pressed;
    Mend(game, pressed);
    const double income = SubstationsControl::instance ? SubstationsControl::instance->TotalIncome : 0;
    const double money = Bank::instance ? Bank::instance->CurrentTotal() : 0;
    for (const char* name : Regions) BuyWhileAffordable(game, name, pressed);
    bool saving = false;
    for (const Building& b : Buildings) {
        const ChargedBuilding* building = b.find();
        if (!building || building->Unlocked() || !building->CanBeBought()) continue;
        if (TryPress(game, b.button)) {
            pressed.emplace_back(b.button);
        } else if (building->UnlockCost > money && building->UnlockCost <= SaveForBuildingSeconds * income) {
            saving = true;
        }
    }
    if (saving) return pressed;
    BuyWhileAffordable(game, Plant, pressed);
    for (const Building& b : Buildings)
        if (const ChargedBuilding* building = b.find(); building && building->Unlocked()) BuyWhileAffordable(game, b.button, pressed);
    return pressed;
}

// Keeps tapping a button while each tap buys something (the money goes down).
void Autoplayer::BuyWhileAffordable(Harness& game, const char* name, std::vector<std::string>& pressed) {
    for (int taps = 0; taps < 100; ++taps) {
        double before = Bank::instance ? Bank::instance->CurrentTotal() : 0;
        if (!TryPress(game, name) || !Bank::instance || Bank::instance->CurrentTotal() >= before) break;
        pressed.emplace_back(name);
    }
}
