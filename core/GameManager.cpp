/*
 * Decides at start-up between a first game and a saved one, and saves when the focus is lost. The
 * FIRST_GAME preference steers all of it: 1 means a first game, which is neither loaded nor saved
 * here. Awake fills it in when it is absent, so Awake has to run before Start reads it.
 */
#include "core/GameManager.h"

#include "core/OfflineManager.h"
#include "core/SaveSystem.h"
#include "core/StringKeys.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "ui/UIManager.h"

using zt::Preferences;

void GameManager::Awake() {
    // Happens before the single-instance test, so an instance that is turned away clears it too.
    FullReset.Clear();
    if (!zt::BecomeSingleInstance(instance, this)) return;
    if (!Preferences::HasKey(StringKeys::FIRST_GAME)) Preferences::SetInt(StringKeys::FIRST_GAME, SaveExists() ? 0 : 1);
}

// Preferences lost beside a save (a damaged preference file, a copied data folder) must not begin a
// first game, whose first save would replace the player's game.
bool GameManager::SaveExists() {
    // Either file alone is enough. If the check throws, the answer is no and Awake marks a first
    // game.
    try {
        if (!SaveSystem::Present(SaveSystem::SaveFile()) && !SaveSystem::Present(SaveSystem::BackupFile())) return false;
    } catch (const std::exception&) {
        return false;
    }
    zt::Log::Warning("The preferences hold no \"FirstGame\" but a save exists: the saved game goes on");
    return true;
}

void GameManager::Start() {
    if (Preferences::GetInt(StringKeys::FIRST_GAME) == 1) {
        PerformFullReset();
        return;
    }
    SetLoadingFinished(false);
    if (auto* ui = UIManager::instance.get()) ui->InitLoadScreen();
    Load();
}

void GameManager::PerformFullReset() {
    // Set before the event is raised, so that handlers reading the preference already see a first
    // game.
    Preferences::SetInt(StringKeys::FIRST_GAME, 1);
    FullReset.Raise();
}

void GameManager::Load() {
    if (Preferences::GetInt(StringKeys::FIRST_GAME) == 1) return;
    if (!Preferences::HasKey(StringKeys::TIME_TRAVELER)) Preferences::SetInt(StringKeys::TIME_TRAVELER, 0);
    bool timeTraveler = false;
    if (Preferences::GetInt(StringKeys::TIME_TRAVELER) != 0) {
        // Cleared before the offline time is worked out, so one request counts for one load only.
        Preferences::SetInt(StringKeys::TIME_TRAVELER, 0);
        timeTraveler = true;
    }
    OfflineManager::instance->LoadAndCalculateOfflineTime(timeTraveler);
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus || Preferences::GetInt(StringKeys::FIRST_GAME) == 1) return;
    SaveSystem::SaveOnShutDown();
}
