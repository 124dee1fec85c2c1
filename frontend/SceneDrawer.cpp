#include "frontend/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "frontend/Art.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

namespace frontend {

namespace {

using zt::Color;
using zt::Rect;
using zt::Vec2;
using zt::Vec3;

// The colour the world is cleared with when the scene has no camera (a loading moment).
const Color NoCameraColor = Color::Rgb(0x1b2a44);
// Children of a disabled button fade so that its label reads as unavailable too.
const Color DisabledContent{0.92f, 0.92f, 0.94f, 0.62f};
// How far a framed pressable picture sinks when pressed, as a fraction of its corner radius; the
// button's label and icon sink with it.
constexpr float PressDepth = 0.3f;

Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Canvas and world rectangles have y upwards; the renderer's has y downwards.
Rect ToScreen(Rect r) { return {r.x, static_cast<float>(zt::Screen::height()) - (r.y + r.h), r.w, r.h}; }

struct WorldItem {
    int order;
    float z;
    std::size_t sequence;
    const zt::SpriteRenderer* sprite;
    const zt::LineRenderer* line;
};

void DrawSprite(Renderer& r, const zt::Camera& cam, const zt::SpriteRenderer& s) {
    if (s.sprite.empty() || s.color.a <= 0) return;
    Rect world = s.WorldRect();
    Vec3 a = cam.WorldToScreenPoint({world.x, world.y, 0});
    Vec3 b = cam.WorldToScreenPoint({world.x + world.w, world.y + world.h, 0});
    Rect dst = ToScreen({a.x, a.y, b.x - a.x, b.y - a.y});
    const float reach = std::max(dst.w, dst.h);
    if (dst.x > r.width() + reach || dst.y > r.height() + reach || dst.x + dst.w < -reach || dst.y + dst.h < -reach) return;
    Vec3 scale = s.transform().lossyScale();
    SpriteCmd cmd;
    cmd.name = s.sprite;
    cmd.dst = dst;
    cmd.angle = -s.transform().eulerAngles().z;
    cmd.centre = {s.pivot.x, 1 - s.pivot.y};
    cmd.flipX = s.flipX != (scale.x < 0);
    cmd.flipY = scale.y < 0;
    cmd.tint = s.color;
    cmd.unit = dst.h / std::max(1e-6f, s.size.y);
    r.Sprite(cmd);
}

void DrawLine(Renderer& r, const zt::Camera& cam, const zt::LineRenderer& l, float pixelsPerUnit) {
    if (l.positionCount() < 2) return;
    LineCmd cmd;
    for (Vec3 p : l.WorldPositions()) {
        Vec3 s = cam.WorldToScreenPoint(p);
        cmd.points.push_back({s.x, static_cast<float>(zt::Screen::height()) - s.y});
    }
    const zt::Material& m = *l.sharedMaterial;
    cmd.width = std::max(1.f, l.widthMultiplier * pixelsPerUnit);
    cmd.startColor = l.startColor * m.color;
    cmd.endColor = l.endColor * m.color;
    if (!m.texture.empty() && m.textureScale.x != 0) {
        cmd.pattern = m.texture;
        cmd.patternLength = pixelsPerUnit / std::fabs(m.textureScale.x);
        cmd.patternPhase = m.textureOffset.x;
    }
    r.Line(cmd);
}

// What a button around a graphic does to it: its target picture takes the state's look and tint,
// everything else inside follows along.
struct ButtonEffect {
    bool target = false;
    Look look = Look::Normal;
    Color tint{};
    std::string sprite;  // a swapped-in picture, when the button swaps pictures
    float sink = 0;      // pixels the content moves down while pressed
};

ButtonEffect EffectOf(const zt::Graphic& g, float unit) {
    ButtonEffect e;
    const zt::Button* b = g.gameObject().GetComponentInParent<zt::Button>();
    if (!b || !b->enabled()) return e;
    const zt::Button::State state = b->state();
    const zt::Image* target = b->targetGraphic;
    e.target = target == &g;
    e.look = state == zt::Button::State::Pressed ? Look::Pressed : state == zt::Button::State::Disabled ? Look::Disabled : Look::Normal;
    if (e.target) {
        if (b->transition == zt::Button::Transition::ColorTint)
            e.tint = state == zt::Button::State::Pressed    ? b->pressedColor
                     : state == zt::Button::State::Disabled ? b->disabledColor
                                                            : b->normalColor;
        else if (b->transition == zt::Button::Transition::SpriteSwap)
            e.sprite = state == zt::Button::State::Pressed ? b->pressedSprite : state == zt::Button::State::Disabled ? b->disabledSprite : "";
        if (b->transition == zt::Button::Transition::None) e.look = Look::Normal;
        return e;
    }
    if (b->transition == zt::Button::Transition::None) return e;
    if (state == zt::Button::State::Disabled) e.tint = DisabledContent;
    if (state == zt::Button::State::Pressed && target) {
        const SpriteInfo* info = Art::Find(target->sprite);
        if (info && info->framed && info->pressable) e.sink = info->corner * unit * PressDepth;
    }
    return e;
}

void DrawImage(Renderer& r, const zt::Image& img, Rect box, float unit, const ButtonEffect& effect) {
    Color tint = img.color * effect.tint;
    if (tint.a <= 0) return;
    const std::string& name = effect.sprite.empty() ? img.sprite : effect.sprite;
    const float fill = img.type == zt::Image::Type::Filled ? img.fillAmount() : 1.f;
    if (fill <= 0) return;
    const bool horizontal = img.fillMethod == zt::Image::FillMethod::Horizontal;
    const bool vertical = img.fillMethod == zt::Image::FillMethod::Vertical;
    if (name.empty()) {
        if (horizontal) box.w *= fill;
        if (vertical) box = {box.x, box.y + box.h * (1 - fill), box.w, box.h * fill};
        r.Fill(box, tint);
        return;
    }
    const SpriteInfo* info = Art::Find(name);
    SpriteCmd cmd;
    cmd.name = name;
    cmd.tint = tint;
    cmd.unit = unit;
    cmd.look = info && info->pressable ? (effect.target ? effect.look : Look::Normal) : Look::Normal;
    cmd.framed = (info && info->framed) || img.type == zt::Image::Type::Sliced;
    if (img.preserveAspect && info && !cmd.framed) {
        float w = box.w, h = box.h;
        if (w / h > info->aspect) w = h * info->aspect; else h = w / info->aspect;
        box = {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
    }
    if (fill < 1) {
        if (img.fillMethod == zt::Image::FillMethod::Radial360) {
            cmd.radialFill = fill;
        } else if (horizontal) {
            if (!cmd.framed) cmd.part = {0, 0, fill, 1};
            box.w *= fill;
        } else {
            if (!cmd.framed) cmd.part = {0, 1 - fill, 1, fill};
            box = {box.x, box.y + box.h * (1 - fill), box.w, box.h * fill};
        }
    }
    cmd.dst = box;
    r.Sprite(cmd);
}

}  // namespace

void SceneDrawer::Draw(Renderer& renderer) {
    zt::Camera* cam = zt::Camera::main();
    renderer.Begin(cam ? cam->backgroundColor : NoCameraColor);
    DrawWorld(renderer);
    DrawInterface(renderer);
    renderer.End();
}

void SceneDrawer::DrawWorld(Renderer& renderer) {
    zt::Camera* cam = zt::Camera::main();
    if (!cam) return;
    zt::Scene& scene = zt::Scene::Main();
    std::vector<WorldItem> items;
    for (auto* s : scene.FindObjectsOfType<zt::SpriteRenderer>())
        items.push_back({s->sortingOrder, s->transform().position().z, items.size(), s, nullptr});
    for (auto* l : scene.FindObjectsOfType<zt::LineRenderer>())
        items.push_back({l->sortingOrder, l->transform().position().z, items.size(), nullptr, l});
    // Back to front: sorting order first, then the farther (larger z) first, then creation order.
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.z > b.z;
    });
    const float pixelsPerUnit = static_cast<float>(zt::Screen::height()) / (2 * std::max(1e-3f, cam->orthographicSize));
    for (const WorldItem& item : items) {
        if (item.sprite) DrawSprite(renderer, *cam, *item.sprite);
        else DrawLine(renderer, *cam, *item.line, pixelsPerUnit);
    }
}

void SceneDrawer::DrawInterface(Renderer& renderer) {
    for (zt::Graphic* g : zt::Canvas::GraphicsInDrawOrder()) {
        zt::RectTransform* rt = g->rectTransform();
        zt::Canvas* canvas = rt ? rt->canvas() : nullptr;
        if (!rt || !canvas) continue;
        const float unit = canvas->scaleFactor();
        const ButtonEffect effect = EffectOf(*g, unit);
        Rect box = ToScreen(rt->ScreenRect());
        box.y += effect.sink;
        if (box.w <= 0 || box.h <= 0) continue;
        if (auto* img = dynamic_cast<zt::Image*>(g)) {
            DrawImage(renderer, *img, box, unit, effect);
        } else if (auto* text = dynamic_cast<zt::Text*>(g)) {
            Color color = text->color * effect.tint;
            if (text->text.empty() || color.a <= 0) continue;
            renderer.Label({text->text, box, text->fontSize * unit, text->bold, text->alignment, text->bestFit, color});
        }
    }
}

}  // namespace frontend
