#pragma once
#include <string>

#include "core/Data.h"
#include "core/SaveSystem.h"
#include "core/StringKeys.h"
#include "economy/Bank.h"
#include "platform/Button.h"
#include "platform/Preferences.h"
#include "sim/DebugActions.h"
#include "sim/Harness.h"

// Starts a first game as a player does: the greeting answered and the power plant started. The money
// stays what the start gives; a test that needs more sets it with Money().
inline void StartPlant(Harness& h) {
    h.frames(1);
    h.press("FirstStartButton");
    DebugActions::SkipTutorials();
    h.frames(1);
}

// A returning player's game: region 1 at the plant's third level, restored from its save.
inline Data RegionOneSave() {
    Data d;
    d.TotalSavedMoney = 1000;
    d.UpgradeLevelPowerPlant = 3;
    d.UpgradeLevelVoltammeter01 = 0;
    d.CanUpgrade = true;
    return d;
}

// For a harness made with Harness::WithoutScene(): saves `saved` and starts the game scene as a later game.
inline void LoadLaterGame(Harness& h, const Data& saved = RegionOneSave()) {
    zt::Preferences::SetInt(StringKeys::FIRST_GAME, 0);
    zt::Preferences::SetInt(StringKeys::TUTORIAL_PASSED_THIEVES, 1);  // past the thieves' tutorial too
    SaveSystem::SaveOnShutDown(saved, 7200);
    h.load("GameScene");
    h.frames(1);
}

// Exactly this much money, announced as the bank announces a payment.
inline void Money(double amount) {
    Bank::instance->SetCurrentTotal(amount);
    Bank::instance->RecieveIncome(0);
}

inline bool On(const Harness& h, const std::string& button) {
    zt::Button* b = h.button(button);
    return b && b->interactable();
}
