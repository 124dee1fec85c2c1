#include <string>

#include "core/UILoading.h"
#include "economy/Substation.h"
#include "notifications/NotificationEvents.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "scene/Scenes.h"
#include "scene/Sprites.h"
#include "tutorials/FirstGame.h"

using zt::Color;
using zt::GameObject;
using zt::Vec2;

namespace {
// The greeting sits in the upper middle of the screen, clear of the HUD strip; canvas units of 1080 x 1920.
constexpr Vec2 GreetingPosition{0, 260};
constexpr Vec2 GreetingSize{860, 480};
constexpr Vec2 GreetingButtonPosition{0, -150};
constexpr Vec2 GreetingButtonSize{360, 130};
// The start button is big and low, where a thumb rests.
constexpr Vec2 StartButtonPosition{0, 250};
constexpr Vec2 StartButtonSize{560, 200};
constexpr float GreetingFontSize = 64;
constexpr float ButtonFontSize = 72;
constexpr const char* GreetingText = "Hey!\nThere you are boss!";

GameObject& Element(zt::Scene& scene, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                    Vec2 size) {
    auto& o = scene.CreateObject(name, &parent);
    o.AddComponent<zt::RectTransform>().Anchor(anchor, position, size);
    return o;
}

void Label(zt::Scene& scene, GameObject& parent, const std::string& text, float fontSize, Color color) {
    auto& o = Element(scene, "Text", parent, {0.5f, 0.5f}, {}, {});
    o.GetComponent<zt::RectTransform>()->Stretch(24, 16, 24, 16);
    auto& label = o.AddComponent<zt::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.bold = true;
    label.color = color;
}

zt::Button& MakeButton(zt::Scene& scene, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                       Vec2 size, const char* sprite, const std::string& caption, float fontSize) {
    auto& o = Element(scene, name, parent, anchor, position, size);
    auto& image = o.AddComponent<zt::Image>();
    image.sprite = sprite;
    image.type = zt::Image::Type::Sliced;
    auto& button = o.AddComponent<zt::Button>();
    button.targetGraphic = &image;
    Label(scene, o, caption, fontSize, Color{1, 1, 1, 1});
    return button;
}
}  // namespace

void BuildFirstRun(zt::Scene& scene, GameObject& canvas) {
    auto& intro = scene.CreateObject("FirstGame");
    auto& firstGame = intro.AddComponent<FirstGame>();
    if (auto* view = scene.FindIncludingHidden("CM Region 01")) firstGame.FirstCamera = &view->transform();
    firstGame.NotificationSystem = scene.FindObjectOfType<NotificationEvents>(true);

    auto& greeting = Element(scene, "Greeting", canvas, {0.5f, 0.5f}, GreetingPosition, GreetingSize);
    auto& sheet = greeting.AddComponent<zt::Image>();
    sheet.sprite = Sprites::Sheet;
    sheet.type = zt::Image::Type::Sliced;
    auto& message = Element(scene, "GreetingText", greeting, {0.5f, 0.5f}, {0, 70}, {780, 260});
    auto& text = message.AddComponent<zt::Text>();
    text.text = GreetingText;
    text.fontSize = GreetingFontSize;
    text.bold = true;
    text.color = Color::Rgb(0x2d3142);
    auto& ok = MakeButton(scene, "GreetingButton", greeting, {0.5f, 0.5f}, GreetingButtonPosition, GreetingButtonSize,
                          Sprites::ButtonGreen, "OK", ButtonFontSize);
    ok.onClick.AddListener([&greeting, &firstGame] {
        greeting.SetActive(false);
        firstGame.StartFirstCameraTransition();
    });
    firstGame.FirstRunObjects.push_back(&greeting);

    auto& start = MakeButton(scene, "FirstStartButton", canvas, {0.5f, 0}, StartButtonPosition, StartButtonSize,
                             Sprites::ButtonOrange, "START", ButtonFontSize);
    start.onClick.AddListener([&firstGame] { firstGame.FirstStartBTN(); });
    firstGame.FirstStartButton = &start.gameObject();

    // The HUD, built before this, holds the loading bar and the lock buttons that buy regions 2 to 4;
    // each region offers the next one's lock when it is full.
    for (int n = 1; n <= 3; ++n) {
        auto* region = scene.FindIncludingHidden("Substation 0" + std::to_string(n));
        auto* lock = scene.FindIncludingHidden("Region0" + std::to_string(n + 1) + "UnlockBTN");
        if (region && lock)
            if (auto* substation = region->GetComponent<Substation>()) substation->NextSubUnlockBTN = lock->GetComponent<zt::Button>();
    }
    if (auto* bar = scene.FindIncludingHidden("LoadingFillImage"))
        if (auto* loading = scene.FindObjectOfType<UILoading>(true)) loading->LoadingFillImage = bar->GetComponent<zt::Image>();
}
