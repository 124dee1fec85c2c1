/*
 * Builds the settings panel, the question asked before a reset, and the gear in the money strip
 * that opens and closes the panel. A single UISettings component on the panel takes all the
 * clicks, and gets pointers to the texts and buttons whose look depends on a setting. The controls
 * hang in numbered rows from the top of one card, while the reset button hangs from its bottom. No
 * setting is read or changed while building: the handlers run on a tap and need the UISettings to
 * be still alive.
 */
#include <string>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "scene/HudBuilders.h"
#include "scene/UiKit.h"
#include "ui/UIManager.h"
#include "ui/UISettings.h"

using namespace UiKit;
using zt::GameObject;
using zt::Scene;
using zt::Vec2;

namespace {
// The height must hold what hangs from both edges. The message in row 7 ends 1345 below the top,
// and the reset button, 120 tall and centred 100 above the bottom, begins at 1390. Another row of
// 150 needs a card about that much taller.
constexpr Vec2 CardSize{960, 1550};
// Step and choice buttons are 110 tall, which leaves 40 free between one row and the next.
constexpr float RowHeight = 150;
constexpr float FirstRowAt = -220;
constexpr Vec2 StepButtonSize{120, 110};
constexpr Vec2 ChoiceSize{230, 110};
constexpr Vec2 WideSize{380, 120};
// A choice's buttons take their colour from the panel (the one chosen stands out), so they are plain.
const Look ChoiceLook{Sprites::Button, White};
// The gear sits in the money strip left of the panel buttons, a little smaller than they are.
constexpr float HudGearSize = 120;
constexpr float HudGearAt = 420;  // its centre from the strip's right edge

// The middle of a row, measured from the card's top edge and therefore negative. Rows count from
// 0: row 0 is at -220, row 3 at -670 and row 7 at -1270.
float RowY(int row) { return FirstRowAt - RowHeight * static_cast<float>(row); }

// The pivot is at the middle of the left side, so titles of any length start 60 from the card's
// edge. The box ends at 400, and the widest controls begin at 420.
zt::Text& RowTitle(Scene& scene, GameObject& card, const std::string& name, const std::string& title, int row) {
    auto& t = Label(scene, name, card, title, BodyFont, Ink, zt::TextAnchor::MiddleLeft, true);
    Place(t.gameObject(), {0, 1}, {60, RowY(row)}, {340, 90}, {0, 0.5f});
    return t;
}

// A volume: its name, a minus, the percent and a plus.
zt::Text& VolumeRow(Scene& scene, GameObject& card, UISettings& panel, const std::string& prefix, const std::string& title,
                    int row, void (UISettings::*change)(int)) {
    // `change` is the UISettings method for this volume. Both buttons call it with a direction
    // only, -1 or 1, so the size of a step is decided there. The handlers copy the panel's pointer
    // and `change`, because they run long after this function has returned.
    RowTitle(scene, card, prefix + "Title", title, row);
    auto& down = MakeButton(scene, prefix + "Down", card, Sprites::Button, Blue, "-", [p = &panel, change] { (p->*change)(-1); });
    Place(down.gameObject(), {1, 1}, {-400, RowY(row)}, StepButtonSize);
    // Left empty, since the percent is written by the panel through the returned reference. Its
    // box fits between the two buttons with 10 to spare on each side.
    auto& value = Label(scene, prefix + "Text", card, "", BodyFont, Ink, zt::TextAnchor::MiddleCenter, true);
    Place(value.gameObject(), {1, 1}, {-250, RowY(row)}, {160, 90});
    auto& up = MakeButton(scene, prefix + "Up", card, Sprites::Button, Blue, "+", [p = &panel, change] { (p->*change)(1); });
    Place(up.gameObject(), {1, 1}, {-100, RowY(row)}, StepButtonSize);
    return value;
}

// Two buttons of which one is chosen.
std::pair<zt::Button*, zt::Button*> ChoiceRow(Scene& scene, GameObject& card, const std::string& title, int row,
                                              const std::string& first, const std::string& firstCaption, std::function<void()> chooseFirst,
                                              const std::string& second, const std::string& secondCaption,
                                              std::function<void()> chooseSecond) {
    // The title object is named after the first button, so that name has to differ from row to row
    // to keep the titles apart.
    RowTitle(scene, card, first + "Title", title, row);
    auto& a = MakeButton(scene, first, card, ChoiceLook.sprite, ChoiceLook.tint, firstCaption, std::move(chooseFirst));
    // Placed from the right edge inwards: a margin of 60, the second button of 230, a gap of 20,
    // then half of this one. Its centre comes to -425 and the second's to -175.
    Place(a.gameObject(), {1, 1}, {-60 - ChoiceSize.x * 1.5f - 20, RowY(row)}, ChoiceSize);
    auto& b = MakeButton(scene, second, card, ChoiceLook.sprite, ChoiceLook.tint, secondCaption, std::move(chooseSecond));
    Place(b.gameObject(), {1, 1}, {-60 - ChoiceSize.x / 2, RowY(row)}, ChoiceSize);
    // The order matters: callers unpack the pair as first and second, and swapping them would hand
    // the panel the wrong button for each choice.
    return {&a, &b};
}

// The second step of a reset. The button on the card only calls AskReset, and ConfirmReset is
// reached from here alone. The question is a child of the panel, so it goes away with the panel.
void BuildResetQuestion(Scene& scene, GameObject& panel, UISettings& settings) {
    auto& question = Screen(scene, "ResetQuestion", panel, ShadeColor);
    settings.ResetQuestion = &question;
    auto& card = Card(scene, question, {900, 540});
    auto& title = Label(scene, "Title", card, "Start a new game?", TitleFont, Ink, zt::TextAnchor::MiddleCenter, true);
    Place(title.gameObject(), {0.5f, 1}, {0, -100}, {800, 90});
    auto& detail = Label(scene, "Detail", card, "Your current game is kept aside as a backup file.", BodyFont, Muted);
    Place(detail.gameObject(), {0.5f, 1}, {0, -210}, {820, 120});
    auto& reset = MakeButton(scene, "ResetConfirmButton", card, RedLook.sprite, RedLook.tint, "RESET", [s = &settings] { s->ConfirmReset(); });
    Place(reset.gameObject(), {0.5f, 0}, {-210, 110}, {360, 130});
    auto& cancel = MakeButton(scene, "ResetCancelButton", card, GreyLook.sprite, GreyLook.tint, "CANCEL", [s = &settings] { s->CancelReset(); });
    Place(cancel.gameObject(), {0.5f, 0}, {210, 110}, {360, 130});
}
}  // namespace

void BuildSettingsPanel(Scene& scene, GameObject& hud, GameObject& strip) {
    auto& panel = Screen(scene, "SettingsPanel", hud, ShadeColor);
    // Drawn above everything, also above a control the guide has lifted, so that a panel opened in a
    // pause of the guide is never crossed by what the guide points at next.
    auto& layer = panel.AddComponent<zt::Canvas>();
    layer.referenceResolution = CanvasReference;
    layer.sortingOrder = SortSettings;
    // The component sits on the very object it is given as Panel, and the builders below store
    // their controls in it, so it has to be added before any of them runs.
    auto& settings = panel.AddComponent<UISettings>();
    settings.Panel = &panel;
    auto& card = Card(scene, panel, CardSize);
    auto& title = Label(scene, "Title", card, "Settings", TitleFont, Ink, zt::TextAnchor::MiddleCenter, true);
    Place(title.gameObject(), {0.5f, 1}, {0, -90}, {700, 90});
    auto& close = IconButton(scene, "CloseSettingsPanel", card, GreyLook, Sprites::IconClose, 28, [s = &settings] { s->Close(); });
    Place(close.gameObject(), {1, 1}, {-80, -80}, {MinTouch + 24, MinTouch + 24});

    // Each row's text must go to the field that matches its method, or a tap on one volume would
    // be shown beside the other.
    settings.EffectsVolumeText = &VolumeRow(scene, card, settings, "EffectsVolume", "Effects", 0, &UISettings::ChangeEffectsVolume);
    settings.AmbienceVolumeText = &VolumeRow(scene, card, settings, "AmbienceVolume", "Ambience", 1, &UISettings::ChangeAmbienceVolume);
    RowTitle(scene, card, "SoundTitle", "Sound", 2);
    // One button in place of a pair, as wide as two choices and their gap: 2 * 230 + 20 = 480. The
    // analytics row does the same.
    auto& mute = MakeButton(scene, "MuteButton", card, ChoiceLook.sprite, ChoiceLook.tint, "SOUND ON", [s = &settings] { s->ToggleMute(); });
    Place(mute.gameObject(), {1, 1}, {-60 - ChoiceSize.x, RowY(2)}, {ChoiceSize.x * 2 + 20, ChoiceSize.y});
    settings.MuteButton = &mute;
    // The letters come first in the call and so in the pair. Each caption is a sample of its
    // notation, both showing the same number.
    auto [letters, scientific] = ChoiceRow(
        scene, card, "Numbers", 3, "NotationLetters", "1.23M", [s = &settings] { s->ChooseNotation(Settings::Notation::Letters); },
        "NotationScientific", "1.23e6", [s = &settings] { s->ChooseNotation(Settings::Notation::Scientific); });
    settings.LettersButton = letters;
    settings.ScientificButton = scientific;
    auto [fps30, fps60] = ChoiceRow(scene, card, "Frame rate", 4, "FrameRate30", "30", [s = &settings] { s->ChooseFrameRate(30); },
                                    "FrameRate60", "60", [s = &settings] { s->ChooseFrameRate(60); });
    settings.Fps30Button = fps30;
    settings.Fps60Button = fps60;
    RowTitle(scene, card, "AnalyticsTitle", "Analytics", 5);
    auto& record = MakeButton(scene, "AnalyticsButton", card, ChoiceLook.sprite, ChoiceLook.tint, "RECORD ON",
                              [s = &settings] { s->ToggleAnalytics(); });
    Place(record.gameObject(), {1, 1}, {-60 - ChoiceSize.x, RowY(5)}, {ChoiceSize.x * 2 + 20, ChoiceSize.y});
    settings.AnalyticsButton = &record;

    // Copy and paste share row 6, 20 lower than the grid to set them off from the settings. Their
    // centres are 210 either side of the middle, which leaves 40 between them.
    auto& copy = MakeButton(scene, "CopySaveButton", card, GreenLook.sprite, GreenLook.tint, "COPY SAVE", [s = &settings] { s->CopySave(); });
    Place(copy.gameObject(), {0.5f, 1}, {-WideSize.x / 2 - 20, RowY(6) - 20}, WideSize);
    auto& paste = MakeButton(scene, "PasteSaveButton", card, OrangeLook.sprite, OrangeLook.tint, "PASTE SAVE", [s = &settings] { s->PasteSave(); });
    Place(paste.gameObject(), {0.5f, 1}, {WideSize.x / 2 + 20, RowY(6) - 20}, WideSize);
    auto& message = Label(scene, "SettingsMessage", card, "", SmallFont, Muted);
    Place(message.gameObject(), {0.5f, 1}, {0, RowY(7) - 20}, {860, 110});
    settings.MessageText = &message;
    auto& reset = MakeButton(scene, "ResetGameButton", card, RedLook.sprite, RedLook.tint, "RESET GAME", [s = &settings] { s->AskReset(); });
    Place(reset.gameObject(), {0.5f, 0}, {0, 100}, WideSize);

    // Built after the card, so that the question comes later among the panel's children and covers
    // the card.
    BuildResetQuestion(scene, panel, settings);

    // The gear belongs to the strip, not to the panel, so it stays in view while the panel is
    // closed. It calls the component by pointer, which works whether or not the panel is active.
    auto& gear = IconButton(scene, "SettingsBtn", strip, GreyLook, Sprites::IconGear, 18, [s = &settings] { s->OpenClose(); });
    Place(gear.gameObject(), {1, 1}, {-HudGearAt, -TopStripHeight / 2}, {HudGearSize, HudGearSize});
}
