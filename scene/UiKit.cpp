/*
 * Builds interface widgets out of scene objects: a bare node with a rectangle first, then
 * pictures, labels, buttons, bars, screens and cards composed from it. Creating and placing are
 * separate steps: Box, Label and the button makers leave the outer rectangle as Node made it, so
 * the caller follows with Place or Fill, while Bar, Screen, Card and Shortfall position what they
 * make. The results are references or pointers into the scene, which callers go on wiring up.
 */
#include "scene/UiKit.h"

#include <utility>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "ui/UIFitToCanvas.h"
#include "ui/UIShortfall.h"

using zt::Color;
using zt::GameObject;
using zt::Scene;
using zt::Vec2;

namespace UiKit {

namespace {
const Color BarBack = Color::Rgb(0x39476b);
constexpr float CardMargin = 80;  // a card keeps a little of the dimmed world above and below it
}  // namespace

// The rectangle is added here because Rect, and through it Place and Fill, count on finding one.
GameObject& Node(Scene& scene, const std::string& name, GameObject& parent) {
    auto& o = scene.CreateObject(name, &parent);
    o.AddComponent<zt::RectTransform>();
    return o;
}

// Dereferences the lookup unchecked, so the object must carry a RectTransform, as those from Node
// do.
zt::RectTransform& Rect(GameObject& o) { return *o.GetComponent<zt::RectTransform>(); }

GameObject& Place(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    Rect(o).Anchor(anchor, position, size, pivot);
    return o;
}

GameObject& Fill(GameObject& o, float left, float bottom, float right, float top) {
    Rect(o).Stretch(left, bottom, right, top);
    return o;
}

zt::Image& Picture(GameObject& o, const char* sprite, Color color) {
    auto& image = o.AddComponent<zt::Image>();
    // A null sprite becomes an empty name, since a std::string must not be assigned from a null
    // pointer.
    image.sprite = sprite ? sprite : "";
    image.color = color;
    return image;
}

GameObject& Box(Scene& scene, const std::string& name, GameObject& parent, const char* sprite, Color color) {
    auto& o = Node(scene, name, parent);
    Picture(o, sprite, color);
    return o;
}

zt::Text& Label(Scene& scene, const std::string& name, GameObject& parent, const std::string& text, float size,
                Color color, zt::TextAnchor alignment, bool bold) {
    auto& o = Node(scene, name, parent);
    auto& t = o.AddComponent<zt::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.alignment = alignment;
    t.bold = bold;
    return t;
}

zt::Button& MakeButton(Scene& scene, const std::string& name, GameObject& parent, const char* sprite, Color color,
                       const std::string& caption, std::function<void()> onClick, bool interactable) {
    auto& o = Node(scene, name, parent);
    auto& image = Picture(o, sprite, color);
    auto& button = o.AddComponent<zt::Button>();
    button.targetGraphic = &image;
    button.SetInteractable(interactable);
    // An empty handler is left out, because calling an empty std::function throws.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    if (!caption.empty()) {
        auto& text = Label(scene, "Caption", o, caption, BodyFont, White, zt::TextAnchor::MiddleCenter, true);
        Fill(text.gameObject(), 12, 8, 12, 8);
    }
    return button;
}

zt::Button& IconButton(Scene& scene, const std::string& name, GameObject& parent, Look look, const char* icon,
                       float inset, std::function<void()> onClick, bool interactable) {
    auto& button = MakeButton(scene, name, parent, look.sprite, look.tint, "", std::move(onClick), interactable);
    // The icon is a child stretched to the button, so it follows whatever size the caller gives
    // the button afterwards.
    Fill(Box(scene, "Icon", button.gameObject(), icon, White), inset, inset, inset, inset);
    return button;
}

Purchase BuyButton(Scene& scene, const std::string& name, const std::string& costName, GameObject& parent,
                   const std::string& caption, Look look, std::function<void()> onClick) {
    auto& b = MakeButton(scene, name, parent, look.sprite, look.tint, "", std::move(onClick), false);
    auto& captionText = Label(scene, "Caption", b.gameObject(), caption, SmallFont, White, zt::TextAnchor::MiddleCenter, true);
    // In a button 140 high, the caption covers 12 to 64 below the top edge and the price 66 to
    // 126, so they clear each other by 2 units. Changing BuyButtonSize.y, a font or an offset
    // upsets that.
    Place(captionText.gameObject(), {0.5f, 1}, {0, -38}, {BuyButtonSize.x - 20, 52});
    auto& cost = Label(scene, costName, b.gameObject(), "", BodyFont, White, zt::TextAnchor::MiddleCenter, true);
    Place(cost.gameObject(), {0.5f, 0}, {0, 44}, {BuyButtonSize.x - 20, 60});
    return {&b, &cost};
}

UIShortfall& Shortfall(Scene& scene, GameObject& parent, zt::Button& button, std::function<double()> price, Vec2 anchor, Vec2 at) {
    auto& text = Label(scene, "Shortfall", parent, "", SmallFont, Red, zt::TextAnchor::MiddleLeft, true);
    // The pivot is the middle of the left edge, so `at` marks where the text begins.
    Place(text.gameObject(), anchor, at, {480, 40}, {0, 0.5f});
    // The component sits on the button's object, while its text hangs under `parent` and can stand
    // outside the button.
    auto& shortfall = button.gameObject().AddComponent<UIShortfall>();
    shortfall.PurchaseButton = &button;
    shortfall.ShortfallText = &text;
    shortfall.Price = std::move(price);
    return shortfall;
}

zt::Image& Bar(Scene& scene, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size,
               Color fill) {
    // The position and size go to the back, and the fill is its child. To move or hide the whole
    // bar, act on the parent of the returned image.
    auto& back = Place(Box(scene, name + "Back", parent, Sprites::ProgressBack, BarBack), anchor, position, size);
    auto& f = Box(scene, name, back, Sprites::ProgressFill, fill);
    Fill(f);
    auto& image = *f.GetComponent<zt::Image>();
    // SetFillAmount cuts the picture only in the Filled type, so the type is set along with the
    // amount.
    image.type = zt::Image::Type::Filled;
    image.fillMethod = zt::Image::FillMethod::Horizontal;
    image.SetFillAmount(0);
    return image;
}

GameObject& Screen(Scene& scene, const std::string& name, GameObject& parent, Color color) {
    auto& o = Box(scene, name, parent, Sprites::Shade, color);
    Fill(o);
    o.SetActive(false);
    return o;
}

GameObject& Card(Scene& scene, GameObject& parent, Vec2 size) {
    auto& card = Place(Box(scene, "Card", parent, Sprites::Panel, Paper), {0.5f, 0.5f}, {0, 0}, size);
    card.AddComponent<UIFitToCanvas>().ReservedHeight = CardMargin;
    return card;
}

}  // namespace UiKit
