#pragma once
#include <filesystem>
#include <string>

// Starts the game over as a first game, at the player's request. The save is not deleted: it is kept
// aside for good (and can be brought back with an import), the settings stay as they are, and the game
// scene starts again.
class GameReset {
public:
    struct Result {
        bool ok = false;
        std::string message;
        std::filesystem::path keptAside;  // empty when there was no save
    };
    // Moves the save aside, makes the next start a first game, then loads the game scene again.
    static Result ResetGame();

    static constexpr const char* KeptAsideWhy = "before-reset";
};
