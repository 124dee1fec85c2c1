#pragma once
#include <string>

#include "core/StringKeys.h"
#include "economy/Bank.h"
#include "platform/Button.h"
#include "platform/Preferences.h"
#include "sim/Harness.h"

// A game in its first minute: the plant started, region 1 supplied, money set by the test.
inline Harness::Options NoScene() {
    Harness::Options o;
    o.scene = "";
    return o;
}

inline void StartPlant(Harness& h) {
    h.frames(1);
    h.press("GreetingButton");
    h.press("FirstStartButton");
    h.frames(1);
}

// A later game opened from the scene as it stands (no save to restore yet).
inline void LoadLaterGame(Harness& h) {
    zt::Preferences::SetInt(StringKeys::FIRST_GAME, 0);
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
