/*
 * Runs the settings panel: its handlers store a choice through Settings or AnalyticsSetting, then
 * call Refresh. Refresh redraws the labels and buttons from the stored values, not from the
 * handler's argument, so the panel shows what was really kept. Copying or pasting a save and a
 * failed reset report through Tell instead.
 */
#include "ui/UISettings.h"

#include <algorithm>
#include <cmath>

#include "analytics/AnalyticsSetting.h"
#include "core/GameReset.h"
#include "core/SaveTransfer.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/SingleInstance.h"
#include "platform/Text.h"
#include "ui/UIManager.h"

namespace {
// The look of a choice: the one chosen stands out, the other waits.
const zt::Color Chosen = zt::Color::Rgb(0x3d8bfd);
const zt::Color NotChosen = zt::Color::Rgb(0xb4bccb);

void Choose(zt::Button* button, bool chosen) {
    if (button) button->normalColor = chosen ? Chosen : NotChosen;
}

// Rounds instead of cutting off, so that a product just under 70, such as 69.99999, still reads
// "70%".
std::string Percent(float volume) { return std::to_string(static_cast<int>(std::lround(volume * 100))) + "%"; }

// Snaps to the nearest step before moving: 0.37 with one step down becomes 4, then 3, and so 0.3.
float Stepped(float volume, int steps) {
    // Whole steps, so that ten presses down from any volume reach silence.
    const float at = std::round(volume / UISettings::VolumeStep) + static_cast<float>(steps);
    // Holds the ends: one press up from 1 stays at 1, one press down from 0 stays at 0.
    return std::clamp(at * UISettings::VolumeStep, 0.f, 1.f);
}
}  // namespace

void UISettings::Awake() { zt::BecomeSingleInstance(instance, this); }

bool UISettings::IsOpen() const { return Panel && Panel->activeSelf(); }

void UISettings::Open() {
    if (!Panel) return;
    // Must come before the panel is activated, since CloseAllPanels also closes the settings and
    // would shut it again at once.
    if (auto* hud = UIManager::instance.get()) hud->CloseAllPanels();
    // Close leaves the reset question and the message as they were, so a fresh opening clears both
    // here.
    if (ResetQuestion) ResetQuestion->SetActive(false);
    Tell("");
    // Fills in the present values before the panel appears, as they may have changed while it was
    // closed.
    Refresh();
    Panel->SetActive(true);
}

void UISettings::Close() {
    if (Panel) Panel->SetActive(false);
}

void UISettings::OpenClose() { IsOpen() ? Close() : Open(); }

void UISettings::ChangeEffectsVolume(int steps) {
    Settings::SetEffectsVolume(Stepped(Settings::effectsVolume(), steps));
    Refresh();
}

void UISettings::ChangeAmbienceVolume(int steps) {
    Settings::SetAmbienceVolume(Stepped(Settings::ambienceVolume(), steps));
    Refresh();
}

void UISettings::ToggleMute() {
    Settings::SetMuted(!Settings::muted());
    Refresh();
}

void UISettings::ChooseNotation(Settings::Notation notation) {
    Settings::SetNotation(notation);
    Refresh();
}

void UISettings::ChooseFrameRate(int fps) {
    Settings::SetFrameRate(fps);
    Refresh();
}

void UISettings::ToggleAnalytics() {
    AnalyticsSetting::SetEnabled(!AnalyticsSetting::Enabled());
    Refresh();
}

void UISettings::CopySave() { Tell(SaveTransfer::CopyToClipboard().message); }

void UISettings::PasteSave() {
    // A pasted save starts the game scene again; this panel goes with it.
    Tell(SaveTransfer::PasteFromClipboard().message);
}

void UISettings::AskReset() {
    // Only puts the question; the reset itself waits for ConfirmReset.
    if (ResetQuestion) ResetQuestion->SetActive(true);
}

void UISettings::CancelReset() {
    if (ResetQuestion) ResetQuestion->SetActive(false);
}

void UISettings::ConfirmReset() {
    const auto result = GameReset::ResetGame();
    // Only a failure is handled here: the question goes away and the panel stays open to show the
    // reason.
    if (!result.ok) {
        CancelReset();
        Tell(result.message);
    }
}

void UISettings::Refresh() {
    if (EffectsVolumeText) EffectsVolumeText->text = Percent(Settings::effectsVolume());
    if (AmbienceVolumeText) AmbienceVolumeText->text = Percent(Settings::ambienceVolume());
    if (MuteButton)
        if (zt::Text* label = MuteButton->label()) label->text = Settings::muted() ? "SOUND OFF" : "SOUND ON";
    // The button stands out while sound is on, so the muted state is passed inverted.
    Choose(MuteButton, !Settings::muted());
    // Any notation other than Letters marks the scientific button, so exactly one of the two
    // stands out.
    const bool letters = Settings::notation() == Settings::Notation::Letters;
    Choose(LettersButton, letters);
    Choose(ScientificButton, !letters);
    // Compared one by one: a stored rate other than 30 or 60 leaves both buttons unmarked.
    Choose(Fps30Button, Settings::frameRate() == 30);
    Choose(Fps60Button, Settings::frameRate() == 60);
    if (AnalyticsButton)
        if (zt::Text* label = AnalyticsButton->label()) label->text = AnalyticsSetting::Enabled() ? "RECORD ON" : "RECORD OFF";
    Choose(AnalyticsButton, AnalyticsSetting::Enabled());
}

void UISettings::Tell(const std::string& message) {
    if (MessageText) MessageText->text = message;
}
