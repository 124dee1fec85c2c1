#pragma once

// Shortcuts for scripted runs and support, which a player cannot take.
class DebugActions {
public:
    // Sets the bank's money (through the bank, so the HUD and the buttons follow); false without a bank.
    static bool SetMoney(double amount);
    // Sets the cables of a bought region (1 to 4) on fire, as an overloaded network would; false when
    // the scene has no such region or it is not bought yet.
    static bool SetFire(int region);
    // Ends the first game's tutorials at once, as if the player had followed them all; false outside a
    // first game.
    static bool SkipTutorials();
};
