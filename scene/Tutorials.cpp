#include "platform/Button.h"
#include "platform/Image.h"
#include "scene/Builders.h"
#include "scene/UiKit.h"
#include "tutorials/FirstGame.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialFlow.h"
#include "tutorials/UITutorial.h"
#include "ui/UIHudLayout.h"

using namespace UiKit;
using zt::Color;
using zt::GameObject;
using zt::Vec2;

namespace {
// The speech window sits low, above the thumb's reach of the HUD buttons; canvas units of 1080 x 1920.
constexpr Vec2 WindowPosition{0, 330};
constexpr Vec2 WindowSize{1000, 460};
constexpr float MessageFont = 44;
constexpr Vec2 GuidePosition{110, 60};
constexpr Vec2 GuideSize{200, 240};
// The text keeps clear of the guide on the left.
constexpr float TextLeft = 230;
// A character is typed every 30 ms: the longest message reads out in about nine seconds.
constexpr float TypingSeconds = 0.03f;
const Color SolidBlockerColor{0.05f, 0.07f, 0.12f, 0.45f};
const Color ClearBlockerColor{0, 0, 0, 0};
}  // namespace

void BuildTutorials(zt::Scene& scene, GameObject& canvas, const HudParts& hud) {
    auto& managers = scene.CreateObject("Tutorials");
    managers.AddComponent<Tutorial>();
    auto& panel = managers.AddComponent<UITutorial>();
    panel.CanvasRoot = &canvas.transform();
    panel.LiftedSortingOrder = SortLifted;
    panel.normalSpeed = TypingSeconds;

    // The solid blocker dims what is not to be tapped; the clear one only catches touches.
    auto& solid = Box(scene, "RaycastBlocker", canvas, Sprites::Shade, SolidBlockerColor);
    Fill(solid);
    solid.SetActive(false);
    auto& clear = Box(scene, "TransparentRaycastBlocker", canvas, Sprites::Shade, ClearBlockerColor);
    Fill(clear);
    clear.SetActive(false);
    panel.RaycastBlocker = &solid;
    panel.TransparentRaycastBlocker = &clear;

    // A tap anywhere on the open panel finishes the typing, the next one ends the message.
    auto& open = Box(scene, "TutorialPanel", canvas, Sprites::Shade, ClearBlockerColor);
    Fill(open);
    auto& tap = open.AddComponent<zt::Button>();
    tap.transition = zt::Button::Transition::None;
    panel.TutorialPanel = &open;
    if (auto* layout = hud.hud.GetComponent<UIHudLayout>()) layout->ZoomButtonCovers.push_back(&open);
    panel.TutorialPanelButton = &tap;
    auto& window = Place(Box(scene, "TutorialWindow", open, Sprites::Sheet, White), {0.5f, 0}, WindowPosition, WindowSize);
    window.GetComponent<zt::Image>()->type = zt::Image::Type::Sliced;
    auto& text = Label(scene, "TutorialText", window, "", MessageFont, Ink, zt::TextAnchor::UpperLeft);
    Fill(text.gameObject(), TextLeft, 40, 48, 40);
    text.bestFit = false;
    panel.TutorialText = &text;
    // The guide leans in over the window's top left corner.
    auto& guide = Place(Node(scene, "TutorialCharacter", window), {0, 1}, GuidePosition, GuideSize);
    Picture(guide, Sprites::Guide);
    open.SetActive(false);
    (void)hud;
}
