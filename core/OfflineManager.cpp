/*
 * Turns the stored save into a running game. LoadAndCalculateOfflineTime gets a record from the
 * save system, clamps it and passes it to PlayerData with the seconds to credit: a fixed jump, or
 * the time since the last save under the offline limit. Without a record it starts a first game
 * through GameManager's full reset, and a coroutine clears the loading screen. PlayerData's
 * instance must exist before a record is restored.
 */
#include "core/OfflineManager.h"

#include "platform/SingleInstance.h"
#include <cmath>

#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "core/SaveSystem.h"
#include "core/StringKeys.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/UIManager.h"

using zt::Preferences;

void OfflineManager::Awake() {
    zt::BecomeSingleInstance(instance, this);
}

void OfflineManager::LoadAndCalculateOfflineTime(bool timeTraveler) {
    auto loaded = SaveSystem::LoadPlayerOrRecover();
    if (!loaded.message.empty()) ShowLoadingMessage(loaded.message);
    // Having no save yet is an ordinary first game, so that message is shown but not kept here.
    if (loaded.source == SaveSystem::Source::Backup || (loaded.source == SaveSystem::Source::NewGame && loaded.message != SaveSystem::NoSaveMessage))
        UnreadSaveMessage = loaded.message;
    if (!loaded.data) {
        StartNewGame();
        return;
    }
    Data data = std::move(*loaded.data);
    PlayerData& player = *PlayerData::instance;
    // Clamping comes before both branches, because SetData replays the levels just as the record
    // gives them.
    data.Clamp(player.RobbableBuildings.size(), player.Limits());

    if (timeTraveler) {
        // A bought jump takes no account of the stored shutdown time or the offline limit.
        player.SetData(data, TimeJumpSeconds);
        zt::Log::Info("TRAVELING 10 MINS");
        return;
    }
    const auto elapsed = static_cast<float>(SaveSystem::LoadOnStartUp());
    std::optional<float> storedLimit;
    if (Preferences::HasKey(StringKeys::OFFLINE_LIMIT)) storedLimit = Preferences::GetFloat(StringKeys::OFFLINE_LIMIT);
    player.SetData(data, OfflineSeconds(elapsed, storedLimit));
}

float OfflineManager::OfflineSeconds(float elapsed, std::optional<float> storedLimit) const {
    float limit = OfflineLimitSeconds;
    if (storedLimit && std::isfinite(*storedLimit) && *storedLimit >= 0)
        limit = *storedLimit;
    else if (storedLimit)
        zt::Log::Warning("The stored offline limit is not a number of seconds; the game's own limit is used");
    // With a limit of 180, 500 s elapsed credits 180, 60 s credits 60 and -20 s credits 0.
    const float s = limit < elapsed ? limit : elapsed;
    // The last save lies in the future: the clock was set back (the save system has said so in the log).
    // Nothing is earned for that time.
    return s < 0 ? 0 : s;
}

void OfflineManager::ShowLoadingMessage(const std::string& message) {
    zt::Log::Warning(message);
    if (!LoadingMessageText) return;
    LoadingMessageText->text = message;
    LoadingMessageText->gameObject().SetActive(true);
}

// No save could be read: the player starts a first game, with the sentence about the lost save left on
// the loading screen for a moment.
void OfflineManager::StartNewGame() {
    Preferences::SetInt(StringKeys::FIRST_GAME, 1);
    if (auto* game = GameManager::instance.get()) {
        game->PerformFullReset();
        game->SetLoadingFinished(true);
    }
    StartCoroutine(HideLoadingScreenLater());
}

zt::Routine OfflineManager::HideLoadingScreenLater() {
    co_await zt::WaitForSecondsRealtime{NewGameMessageSeconds};
    if (auto* hud = UIManager::instance.get())
        if (hud->LoadingScreen) hud->LoadingScreen->SetActive(false);
    if (LoadingMessageText) LoadingMessageText->gameObject().SetActive(false);
}
