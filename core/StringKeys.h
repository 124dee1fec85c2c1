/*
 * Keeps the key texts in one place so that the code that writes a preference and the code that
 * reads it agree; changing a text leaves values stored under the old one unread.
 */
#pragma once

// Names of the preference keys that the game reads and writes.
struct StringKeys {
    static constexpr const char* FIRST_GAME = "FirstGame";
    static constexpr const char* LAST_SHUTDOWN_TIME = "LastShutdownTime";
    static constexpr const char* OFFLINE_LIMIT = "OfflineLimit";
    // 1 from the purchase of a time jump, 0 when none waits to be credited.
    static constexpr const char* TIME_TRAVELER = "TimeTraveler";
    static constexpr const char* TUTORIAL_PASSED_POWER_HANDLE = "TutorialPowerHandle";
    static constexpr const char* TUTORIAL_PASSED_THIEVES = "TutorialThieves";
    static constexpr const char* TUTORIAL_PASSED_UNLOCK_REGION = "TutorialUnlockRegion";
    static constexpr const char* TUTORIAL_PASSED_MIND_REGION = "TutorialMindRegion";
};
