#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "ui/Settings.h"

namespace zt {
class Button;
class GameObject;
class Text;
}  // namespace zt

// The settings panel behind the gear of the HUD: sound volumes and mute, number notation, frame rate,
// the record of analytics events, copying and pasting the save, and a reset of the game that asks first.
class UISettings : public zt::Component {
public:
    static inline zt::Handle<UISettings> instance;

    // One press of a volume's minus or plus moves it this far (the panel shows whole percents).
    static constexpr float VolumeStep = 0.1f;

    zt::GameObject* Panel = nullptr;         // the whole screen of the panel
    zt::GameObject* ResetQuestion = nullptr;  // the card that asks before a reset
    zt::Text* EffectsVolumeText = nullptr;
    zt::Text* AmbienceVolumeText = nullptr;
    zt::Text* MessageText = nullptr;  // what copying, pasting or resetting did
    zt::Button* MuteButton = nullptr;
    zt::Button* LettersButton = nullptr;
    zt::Button* ScientificButton = nullptr;
    zt::Button* Fps30Button = nullptr;
    zt::Button* Fps60Button = nullptr;
    zt::Button* AnalyticsButton = nullptr;

    bool IsOpen() const;
    void Open();
    void Close();
    void OpenClose();

    void ChangeEffectsVolume(int steps);
    void ChangeAmbienceVolume(int steps);
    void ToggleMute();
    void ChooseNotation(Settings::Notation notation);
    void ChooseFrameRate(int fps);
    void ToggleAnalytics();
    void CopySave();
    void PasteSave();
    void AskReset();
    void CancelReset();
    void ConfirmReset();

    // Shows the settings as they are now.
    void Refresh();

    void Awake() override;

private:
    void Tell(const std::string& message);
};
