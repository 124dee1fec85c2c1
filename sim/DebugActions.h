#pragma once

// Shortcuts for scripted runs and support, which a player cannot take.
class DebugActions {
public:
    // Sets the bank's money (through the bank, so the HUD and the buttons follow); false without a bank.
    static bool SetMoney(double amount);
};
