/*
 * Turns a tutorial's name into text for the log; the table follows the enum's order, and a value
 * outside it gives "?".
 */
#include "tutorials/TutorialName.h"

const char* TutorialNameText(TutorialName name) {
    static constexpr const char* Names[] = {
        "PreIntro",  "Intro",       "SecondIntro", "PowerPlant", "MainMenu",
        "LabFlow",   "Alarms",      "Voltammeter", "GameStatus", "EPCCFlow",
        "BoostButton", "TrainFlow", "Thieves",     "RegionsSwitchButton", "RegionsAlarm",
    };
    auto i = static_cast<unsigned>(name);
    return i < sizeof Names / sizeof Names[0] ? Names[i] : "?";
}
