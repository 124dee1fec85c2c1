#include <string>

#include "platform/Button.h"
#include "platform/Image.h"
#include "scene/Builders.h"
#include "scene/UiKit.h"
#include "tutorials/FirstGame.h"

using namespace UiKit;
using zt::Color;
using zt::GameObject;
using zt::Vec2;

namespace {
// The start button is big and low, where a thumb rests, and low enough that the guide's window covers
// it whole while the opening speaks: the low window of a wide or square screen reaches 340 units up
// (the upright one 560), so no edge of it shows between the window and the pictures above.
constexpr Vec2 StartButtonPosition{0, 225};
constexpr Vec2 StartButtonSize{560, 200};
constexpr float ButtonFontSize = 72;

// A big button on a sliced picture, its caption in large bold letters.
zt::Button& BigButton(zt::Scene& scene, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                      Vec2 size, const char* sprite, const std::string& caption) {
    auto& button = MakeButton(scene, name, parent, sprite, White, "", nullptr);
    Place(button.gameObject(), anchor, position, size);
    button.gameObject().GetComponent<zt::Image>()->type = zt::Image::Type::Sliced;
    auto& text = Label(scene, "Text", button.gameObject(), caption, ButtonFontSize, White, zt::TextAnchor::MiddleCenter, true);
    Fill(text.gameObject(), 24, 16, 24, 16);
    return button;
}
}  // namespace

void BuildFirstRun(zt::Scene& scene, GameObject& canvas, const WorldParts& world) {
    auto& intro = scene.CreateObject("FirstGame");
    auto& firstGame = intro.AddComponent<FirstGame>();
    firstGame.FirstCamera = &world.firstView;
    firstGame.NotificationSystem = &world.notifications;

    auto& start = BigButton(scene, "FirstStartButton", canvas, {0.5f, 0}, StartButtonPosition, StartButtonSize,
                            Sprites::ButtonOrange, "START");
    start.onClick.AddListener([&firstGame] { firstGame.FirstStartBTN(); });
    // Drawn before the HUD, so that a panel opened before the first press (the settings) lies above it.
    start.transform().SetAsFirstSibling();
    firstGame.FirstStartButton = &start.gameObject();
}
