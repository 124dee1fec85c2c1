#pragma once
#include <functional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "scene/Sprites.h"

namespace zt {
class Button;
class Image;
class RectTransform;
}  // namespace zt

// The widgets every builder of the user interface makes its panels from, and the look they share.
// A phone held upright: 1080 x 1920 canvas units.
class UIShortfall;

namespace UiKit {

// ---- Sizes ----
inline constexpr float MinTouch = 96;  // touch targets at least 48 dp
inline constexpr float TopStripHeight = 230;
inline constexpr float ProgressBarsHeight = 56;
inline constexpr float MoneyFont = 88;
inline constexpr float IncomeFont = 42;
inline constexpr float TitleFont = 56;
inline constexpr float BodyFont = 40;
inline constexpr float SmallFont = 32;
inline constexpr zt::Vec2 BuyButtonSize{330, 140};

// ---- Layers: canvases drawn above the main one, by their sorting order ----
inline constexpr int SortLifted = 1;     // a control the guide points at, lifted above its dimmed screen
inline constexpr int SortHighlight = 2;  // the ring and the hand that point at it
inline constexpr int SortSettings = 3;   // the settings panel and its reset question: the player's own, above all
inline constexpr zt::Vec2 CanvasReference{1080, 1920};

// ---- Colours ----
inline const zt::Color Ink = zt::Color::Rgb(0x1d2433);
inline const zt::Color Paper = zt::Color::Rgb(0xf4f6fb);
inline const zt::Color Strip = zt::Color::Rgb(0x1f2a44);
inline const zt::Color White{1, 1, 1, 1};
inline const zt::Color Muted = zt::Color::Rgb(0x6b7488);
inline const zt::Color Gold = zt::Color::Rgb(0xffd45c);
inline const zt::Color Green = zt::Color::Rgb(0x2fbf71);
inline const zt::Color Orange = zt::Color::Rgb(0xf39c33);
inline const zt::Color Blue = zt::Color::Rgb(0x3d8bfd);
inline const zt::Color Red = zt::Color::Rgb(0xe5533d);
inline const zt::Color ShadeColor{0.05f, 0.07f, 0.12f, 0.72f};
inline const zt::Color RowColor = zt::Color::Rgb(0xffffff);

// A button's picture and the tint over it. Purchases use the coloured pictures untinted (or lightly
// tinted), which turn plainly grey while the money does not pay them; the plain white picture takes its
// colour from the tint.
struct Look {
    const char* sprite;
    zt::Color tint;
};
inline const Look GreenLook{Sprites::ButtonGreen, White};                    // buy something new
inline const Look OrangeLook{Sprites::ButtonOrange, White};                  // upgrade what is owned
inline const Look RedLook{Sprites::ButtonOrange, zt::Color::Rgb(0xffb0a4)};  // upgrade and repair burning cables
inline const Look GreyLook{Sprites::Button, zt::Color::Rgb(0x9aa3b5)};       // close

// ---- Placing ----
// An empty element of the user interface.
zt::GameObject& Node(zt::Scene& scene, const std::string& name, zt::GameObject& parent);
zt::RectTransform& Rect(zt::GameObject& o);
// At `position` from `anchor` of the parent, `size` big.
zt::GameObject& Place(zt::GameObject& o, zt::Vec2 anchor, zt::Vec2 position, zt::Vec2 size, zt::Vec2 pivot = {0.5f, 0.5f});
// The parent's whole rectangle, less the given margins.
zt::GameObject& Fill(zt::GameObject& o, float left = 0, float bottom = 0, float right = 0, float top = 0);

// ---- Widgets ----
zt::Image& Picture(zt::GameObject& o, const char* sprite, zt::Color color = White);
zt::GameObject& Box(zt::Scene& scene, const std::string& name, zt::GameObject& parent, const char* sprite, zt::Color color);
zt::Text& Label(zt::Scene& scene, const std::string& name, zt::GameObject& parent, const std::string& text, float size,
                zt::Color color = Ink, zt::TextAnchor alignment = zt::TextAnchor::MiddleCenter, bool bold = false);
// A pressable picture with a caption (none when empty); purchases start disabled until the money has
// been looked at.
zt::Button& MakeButton(zt::Scene& scene, const std::string& name, zt::GameObject& parent, const char* sprite,
                       zt::Color color, const std::string& caption, std::function<void()> onClick,
                       bool interactable = true);
// A square button showing only an icon, inset by `inset` on every side.
zt::Button& IconButton(zt::Scene& scene, const std::string& name, zt::GameObject& parent, Look look, const char* icon,
                       float inset, std::function<void()> onClick, bool interactable = true);

// A purchase button: caption on top, its price under it (a text of its own name).
struct Purchase {
    zt::Button* button;
    zt::Text* cost;
};
Purchase BuyButton(zt::Scene& scene, const std::string& name, const std::string& costName, zt::GameObject& parent,
                   const std::string& caption, Look look, std::function<void()> onClick);
// A text beside a purchase that tells how much money it still lacks (nothing while `price` is 0), or
// what else it waits for once the returned component's WaitsFor is set.
UIShortfall& Shortfall(zt::Scene& scene, zt::GameObject& parent, zt::Button& button, std::function<double()> price,
               zt::Vec2 anchor, zt::Vec2 at);

// A horizontal bar filled from the left, on a darker back of its own ("<name>Back").
zt::Image& Bar(zt::Scene& scene, const std::string& name, zt::GameObject& parent, zt::Vec2 anchor, zt::Vec2 position,
               zt::Vec2 size, zt::Color fill);
// A full-screen layer, hidden until shown, that catches touches so that the world under it is left alone.
zt::GameObject& Screen(zt::Scene& scene, const std::string& name, zt::GameObject& parent, zt::Color color);
// A card in the middle of a screen, shrunk to fit a short screen.
zt::GameObject& Card(zt::Scene& scene, zt::GameObject& parent, zt::Vec2 size);

}  // namespace UiKit
