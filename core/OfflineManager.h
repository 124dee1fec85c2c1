#pragma once
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"

namespace zt {
class Text;
}

// Works out how long the game was closed and has the saved game rebuilt, crediting what the network
// earned meanwhile, up to the offline limit; a bought time jump counts ten minutes.
class OfflineManager : public zt::Component {
public:
    static inline zt::Handle<OfflineManager> instance;

    static constexpr float TimeJumpSeconds = 600;
    // How long the sentence about a save that could not be read stays up before a new game shows.
    static constexpr float NewGameMessageSeconds = 4;

    float OfflineLimitSeconds = 0;  // grows by 180 with each offline-earnings purchase
    float OfflineTimeDivider = 1;
    // The sentence on the loading screen that tells the player what happened to an unreadable save.
    zt::Text* LoadingMessageText = nullptr;
    // The loading screen's sentence when the save could not be read (the game went on from the backup
    // or began anew); empty when it loaded, or when there was no save yet.
    std::string UnreadSaveMessage;

    void LoadAndCalculateOfflineTime(bool timeTraveler);
    // The offline seconds to credit for `elapsed` seconds since the last save: capped by the limit
    // stored with that save (the game's own when none or a broken one was stored), never negative.
    float OfflineSeconds(float elapsed, std::optional<float> storedLimit) const;

    void Awake() override;

private:
    void ShowLoadingMessage(const std::string& message);
    void StartNewGame();
    zt::Routine HideLoadingScreenLater();
};
