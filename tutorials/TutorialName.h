/*
 * Numbers the tutorials from 0 without gaps, because the text tables and the loop in
 * Tutorial::InitData use the values as indexes.
 */
#pragma once
#include <cstdint>

// The fifteen tutorials of the game.
enum class TutorialName : std::int32_t {
    PreIntro = 0,
    Intro = 1,
    SecondIntro = 2,
    PowerPlant = 3,
    MainMenu = 4,
    LabFlow = 5,
    Alarms = 6,
    Voltammeter = 7,
    GameStatus = 8,
    EPCCFlow = 9,
    BoostButton = 10,
    TrainFlow = 11,
    Thieves = 12,
    RegionsSwitchButton = 13,
    RegionsAlarm = 14,
};

const char* TutorialNameText(TutorialName name);
