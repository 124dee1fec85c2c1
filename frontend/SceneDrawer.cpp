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
#include "platform/Material.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "scene/Sprites.h"
#include "ui/UIKeyboardFocus.h"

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
// The keyboard focus ring: gold, 6 canvas units wide, clear of the button by its own width.
const Color FocusRingColor = Color::Rgb(0xffd45c);
constexpr float FocusRingWidth = 6;
// A particle effect that names no picture gives off sparks.
constexpr const char* ParticleSprite = Sprites::Spark;

Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Canvas and world rectangles have y upwards; the renderer's has y downwards.
Rect ToScreen(Rect r) { return {r.x, static_cast<float>(zt::Screen::height()) - (r.y + r.h), r.w, r.h}; }

// An effect on a user-interface element lives in its canvas: its particles start at the element's middle
// and move with it, and its numbers are canvas units.
const zt::RectTransform* InterfaceRectOf(const zt::ParticleSystem& ps) {
    const auto* rt = ps.gameObject().GetComponent<zt::RectTransform>();
    return rt && rt->canvas() ? rt : nullptr;
}

// Notes the pictures a frame would draw and draws nothing.
struct SpriteNotes : Renderer {
    std::vector<SpriteCmd> sprites;
    int width() const override { return 0; }
    int height() const override { return 0; }
    void Begin(Color) override {}
    void Sprite(const SpriteCmd& cmd) override { sprites.push_back(cmd); }
    void Fill(Rect, Color) override {}
    void Line(const LineCmd&) override {}
    void Label(const TextCmd&) override {}
    void End() override {}
};

// A line without a material is drawn in its own colours, untextured.
const zt::Material NoMaterial{};

struct WorldItem {
    int order;
    float z;
    const zt::SpriteRenderer* sprite;
    const zt::LineRenderer* line;
};

// The pixels a picture may touch: its box, or for a turned one the square round its turning centre
// that holds it at every angle, so that a turning picture keeps one bound; a pixel more on each side for
// rounding and smoothing.
Rect BoundsOf(const SpriteCmd& c) {
    constexpr float Margin = 2;
    if (c.angle == 0) return {c.dst.x - Margin, c.dst.y - Margin, c.dst.w + 2 * Margin, c.dst.h + 2 * Margin};
    const Vec2 at{c.dst.x + c.centre.x * c.dst.w, c.dst.y + c.centre.y * c.dst.h};
    const float fx = std::max(c.centre.x, 1 - c.centre.x) * c.dst.w, fy = std::max(c.centre.y, 1 - c.centre.y) * c.dst.h;
    const float r = std::sqrt(fx * fx + fy * fy) + Margin;
    return {at.x - r, at.y - r, 2 * r, 2 * r};
}

Rect BoundsOf(const LineCmd& c) {
    float x0 = c.points.front().x, y0 = c.points.front().y, x1 = x0, y1 = y0;
    for (Vec2 p : c.points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const float reach = c.width / 2 + 2;
    return {x0 - reach, y0 - reach, x1 - x0 + 2 * reach, y1 - y0 + 2 * reach};
}

bool Overlap(const Rect& a, const Rect& b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

// A line's pixels more closely than its box: the boxes of pieces of it at most this long.
constexpr float PieceLength = 24;

std::vector<Rect> PiecesOf(const LineCmd& c) {
    std::vector<Rect> pieces;
    const float reach = c.width / 2 + 2;
    for (std::size_t i = 0; i + 1 < c.points.size(); ++i) {
        const Vec2 a = c.points[i], d = c.points[i + 1] - a;
        const int n = std::max(1, static_cast<int>(std::ceil(d.Length() / PieceLength)));
        for (int k = 0; k < n; ++k) {
            const Vec2 p = a + d * (static_cast<float>(k) / n), q = a + d * (static_cast<float>(k + 1) / n);
            pieces.push_back({std::min(p.x, q.x) - reach, std::min(p.y, q.y) - reach, std::fabs(q.x - p.x) + 2 * reach, std::fabs(q.y - p.y) + 2 * reach});
        }
    }
    return pieces;
}

bool SpriteOf(const Renderer& r, const zt::Camera& cam, const zt::SpriteRenderer& s, SpriteCmd& cmd) {
    if (s.sprite.empty() || s.color.a <= 0) return false;
    Rect world = s.WorldRect();
    Vec3 a = cam.WorldToScreenPoint({world.x, world.y, 0});
    Vec3 b = cam.WorldToScreenPoint({world.x + world.w, world.y + world.h, 0});
    Rect dst = ToScreen({a.x, a.y, b.x - a.x, b.y - a.y});
    const float reach = std::max(dst.w, dst.h);
    if (dst.x > static_cast<float>(r.width()) + reach || dst.y > static_cast<float>(r.height()) + reach || dst.x + dst.w < -reach ||
        dst.y + dst.h < -reach)
        return false;
    Vec3 scale = s.transform().lossyScale();
    cmd.name = s.sprite;
    cmd.dst = dst;
    cmd.angle = -s.transform().eulerAngles().z;
    cmd.centre = {s.pivot.x, 1 - s.pivot.y};
    cmd.flipX = s.flipX != (scale.x < 0);
    cmd.flipY = scale.y < 0;
    cmd.tint = s.color;
    cmd.unit = dst.h / std::max(1e-6f, s.size.y);
    return true;
}

bool LineOf(const zt::Camera& cam, const zt::LineRenderer& l, float pixelsPerUnit, LineCmd& cmd) {
    if (l.positionCount() < 2) return false;
    for (Vec3 p : l.WorldPositions()) {
        Vec3 s = cam.WorldToScreenPoint(p);
        cmd.points.push_back({s.x, static_cast<float>(zt::Screen::height()) - s.y});
    }
    // Slot 1 is the body; slot 0 is laid over it: its pattern runs along the line in its colour.
    const zt::Material& over = l.sharedMaterials[0] ? *l.sharedMaterials[0] : NoMaterial;
    const zt::Material* body = l.sharedMaterials[1].get();
    const Color bodyColor = body ? body->color : over.color;
    cmd.width = std::max(1.f, l.widthMultiplier * pixelsPerUnit);
    cmd.startColor = l.startColor * bodyColor;
    cmd.endColor = l.endColor * bodyColor;
    if (!over.texture.empty() && over.textureScale.x != 0) {
        cmd.pattern = over.texture;
        cmd.patternLength = pixelsPerUnit / std::fabs(over.textureScale.x);
        cmd.patternPhase = over.SheetPhase();
        if (body) cmd.patternColor = over.color;
    }
    return true;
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
    cmd.angle = -img.transform().eulerAngles().z;  // turned on its middle, like a world sprite
    r.Sprite(cmd);
}

}  // namespace

void SceneDrawer::Draw(Renderer& renderer) {
    zt::Scene::Main().PrepareToDraw();
    zt::Camera* cam = zt::Camera::main();
    MoveParticles(zt::Time::time());
    if (cam) {
        DrawWorld(renderer, *cam);
    } else {
        renderer.Begin(NoCameraColor);
        _kept.clear();
    }
    DrawInterface(renderer);
    renderer.End();
    ++_frame;
}

bool SceneDrawer::Overlap(const WorldCmd& a, const WorldCmd& b) {
    if (!frontend::Overlap(a.bounds, b.bounds)) return false;
    const std::vector<Rect> one{a.bounds}, other{b.bounds};
    for (const Rect& p : a.pieces.empty() ? one : a.pieces)
        for (const Rect& q : b.pieces.empty() ? other : b.pieces)
            if (frontend::Overlap(p, q)) return true;
    return false;
}

bool SceneDrawer::Kept(const void* source) const {
    return std::any_of(_kept.begin(), _kept.end(), [&](const WorldCmd& c) { return c.source == source; });
}

void SceneDrawer::Draw(Renderer& renderer, const WorldCmd& c) {
    if (c.isLine) renderer.Line(c.line);
    else renderer.Sprite(c.sprite);
}

std::vector<SceneDrawer::WorldCmd> SceneDrawer::WorldCommands(const Renderer& renderer, const zt::Camera& cam) {
    zt::Scene& scene = zt::Scene::Main();
    std::vector<WorldItem> items;
    for (auto* s : scene.FindObjectsOfType<zt::SpriteRenderer>())
        items.push_back({s->sortingOrder, s->transform().position().z, s, nullptr});
    for (auto* l : scene.FindObjectsOfType<zt::LineRenderer>())
        items.push_back({l->sortingOrder, l->transform().position().z, nullptr, l});
    // Back to front: sorting order first, then the farther (larger z) first; what is left tied keeps
    // the order gathered, sprites before lines and each kind in creation order.
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.z > b.z;
    });
    const float pixelsPerUnit = static_cast<float>(zt::Screen::height()) / (2 * std::max(1e-3f, cam.orthographicSize));
    std::vector<WorldCmd> cmds;
    cmds.reserve(items.size());
    for (const WorldItem& item : items) {
        WorldCmd c;
        if (item.sprite) {
            c.source = item.sprite;
            if (!SpriteOf(renderer, cam, *item.sprite, c.sprite)) continue;
            c.bounds = BoundsOf(c.sprite);
        } else {
            c.source = item.line;
            c.isLine = true;
            if (!LineOf(cam, *item.line, pixelsPerUnit, c.line)) continue;
            c.bounds = BoundsOf(c.line);
            c.pieces = PiecesOf(c.line);
        }
        cmds.push_back(std::move(c));
    }
    return cmds;
}

void SceneDrawer::DrawWorld(Renderer& renderer, const zt::Camera& cam) {
    std::vector<WorldCmd> cmds = WorldCommands(renderer, cam);
    const Color clear = cam.backgroundColor;
    // How long each picture has looked the same.
    std::vector<int> still(cmds.size(), 0);
    std::size_t seenFirst = 0;
    for (std::size_t i = 0; i < cmds.size(); ++i) {
        auto [it, fresh] = _still.try_emplace(cmds[i].source);
        seenFirst += fresh ? 1 : 0;
        Still& t = it->second;
        const bool same = !fresh && t.frame + 1 == _frame && t.cmd.isLine == cmds[i].isLine &&
                          (cmds[i].isLine ? t.cmd.line == cmds[i].line : t.cmd.sprite == cmds[i].sprite);
        t.frames = same ? t.frames + 1 : 0;
        t.frame = _frame;
        if (!same) t.cmd = cmds[i];
        still[i] = t.frames;
    }
    if (_still.size() > 2 * cmds.size() + 64) std::erase_if(_still, [&](const auto& kv) { return kv.second.frame != _frame; });
    // A world seen for the first time (the first frame, a scene just loaded) has the pictures of the
    // frame painted ahead, side by side: the world's, its effects' and the interface's, in the order
    // they are drawn.
    if (paintAhead && seenFirst >= ForeseeFrom) {
        SpriteNotes later;
        DrawParticles(later, cam);
        DrawInterface(later);
        std::vector<const SpriteCmd*> sprites;
        for (const WorldCmd& c : cmds)
            if (!c.isLine) sprites.push_back(&c.sprite);
        for (const SpriteCmd& c : later.sprites) sprites.push_back(&c);
        renderer.Foresee(sprites);
    }

    if (!staticLayer || !renderer.CanKeepLayer()) {
        renderer.Begin(clear);
        _kept.clear();
        for (const WorldCmd& c : cmds) Draw(renderer, c);
        DrawParticles(renderer, cam);
        return;
    }
    // The layer holds the pictures that have stayed put for a while, unless something moving lies
    // under them: what moves is drawn over the layer, so nothing kept may lie over it.
    std::vector<char> kept(cmds.size(), 0);
    std::vector<const WorldCmd*> moving;
    for (std::size_t i = 0; i < cmds.size(); ++i) {
        bool keep = still[i] >= StillFrames;
        for (std::size_t m = 0; keep && m < moving.size(); ++m) keep = !Overlap(*moving[m], cmds[i]);
        if (!keep) {
            moving.push_back(&cmds[i]);
            // A picture over a moving one waits again before it is kept, so the layer is not redrawn
            // each time the two meet and part.
            if (still[i] >= StillFrames) _still[cmds[i].source].frames = 0;
        }
        kept[i] = keep;
    }
    // The layer is drawn again when what it holds would differ from what it was drawn from.
    bool same = _keptClear == clear && !_kept.empty();
    std::size_t n = 0;
    for (std::size_t i = 0; same && i < cmds.size(); ++i) {
        if (!kept[i]) continue;
        same = n < _kept.size() && _kept[n].source == cmds[i].source && _kept[n].isLine == cmds[i].isLine &&
               (cmds[i].isLine ? _kept[n].line == cmds[i].line : _kept[n].sprite == cmds[i].sprite);
        ++n;
    }
    same = same && n == _kept.size();
    if (!same || !renderer.BeginFromLayer()) {
        _kept.clear();
        for (std::size_t i = 0; i < cmds.size(); ++i)
            if (kept[i]) _kept.push_back(cmds[i]);
        _keptClear = clear;
        if (_kept.empty()) {
            renderer.Begin(clear);
        } else {
            renderer.BeginLayer(clear);
            for (const WorldCmd& c : _kept) Draw(renderer, c);
            renderer.KeepLayer();
            ++_layerDrawn;
        }
    }
    for (std::size_t i = 0; i < cmds.size(); ++i)
        if (!kept[i]) Draw(renderer, cmds[i]);
    DrawParticles(renderer, cam);
}

float SceneDrawer::Random01() {
    // A generator of its own: the looks of particles must not move the game's random numbers.
    _seed = _seed * 1664525u + 1013904223u;
    return static_cast<float>(_seed >> 8) / static_cast<float>(1u << 24);
}

SceneDrawer::Particle SceneDrawer::NewParticle(const zt::ParticleSystem& ps, Vec2 origin, float age) {
    // Out of the effect's area, in its cone, at a speed of its range, pulled by its gravity.
    const float heading = std::atan2(ps.direction.x, ps.direction.y) + (Random01() - 0.5f) * ps.spread;
    const float speed = ps.startSpeedMin + Random01() * std::max(0.f, ps.startSpeedMax - ps.startSpeedMin);
    const Vec2 from{origin.x + (Random01() - 0.5f) * ps.emitArea.x, origin.y + (Random01() - 0.5f) * ps.emitArea.y};
    Particle p{from, {std::sin(heading) * speed, std::cos(heading) * speed}, 0, std::max(0.05f, ps.startLifetime)};
    for (float t = 0; t < age; t += 0.05f) {
        p.at = p.at + p.velocity * 0.05f;
        p.velocity.y -= ps.gravity * 0.05f;
    }
    p.age = age;
    return p;
}

void SceneDrawer::MoveParticles(double now) {
    const float dt = _lastTime < 0 ? 0.f : static_cast<float>(std::max(0.0, now - _lastTime));
    const bool firstLook = _lastTime < 0;
    _lastTime = now;
    std::erase_if(_effects, [](const Effect& e) { return !e.system; });
    for (zt::ParticleSystem* ps : zt::Scene::Main().FindObjectsOfType<zt::ParticleSystem>(true)) {
        auto it = std::find_if(_effects.begin(), _effects.end(), [&](const Effect& e) { return e.system.get() == ps; });
        const float life = std::max(0.05f, ps->startLifetime);
        if (it == _effects.end()) {
            _effects.push_back({ps, ps->emittedCount(), {}});
            it = _effects.end() - 1;
            // A running effect seen for the first time (a screenshot) shows as it would after a while.
            if (firstLook && ps->isPlaying() && ps->emissionEnabled && ps->gameObject().activeInHierarchy()) {
                const int n = std::min(MostParticlesPerEffect, static_cast<int>(ps->rateOverTime * life));
                const Vec2 from = InterfaceRectOf(*ps) ? Vec2{} : ps->transform().position().xy();
                for (int i = 0; i < n; ++i) it->particles.push_back(NewParticle(*ps, from, Random01() * life));
            }
        }
        Effect& e = *it;
        const float step = dt * std::max(0.f, ps->simulationSpeed);
        for (Particle& p : e.particles) {
            p.at = p.at + p.velocity * step;
            p.velocity.y -= ps->gravity * step;
            p.age += step;
        }
        std::erase_if(e.particles, [](const Particle& p) { return p.age >= p.life; });
        const long long fresh = ps->emittedCount() - e.seen;
        e.seen = ps->emittedCount();
        const Vec2 origin = InterfaceRectOf(*ps) ? Vec2{} : ps->transform().position().xy();
        for (long long i = 0; i < fresh && static_cast<int>(e.particles.size()) < MostParticlesPerEffect; ++i)
            e.particles.push_back(NewParticle(*ps, origin, Random01() * std::min(step, life)));
    }
}

void SceneDrawer::DrawParticles(Renderer& renderer, const zt::Camera& cam) {
    const float pixelsPerUnit = static_cast<float>(zt::Screen::height()) / (2 * std::max(1e-3f, cam.orthographicSize));
    for (const Effect& e : _effects) {
        zt::ParticleSystem* ps = e.system.get();
        if (!ps || !ps->gameObject().activeInHierarchy() || InterfaceRectOf(*ps)) continue;
        const char* sprite = ps->sprite.empty() ? ParticleSprite : ps->sprite.c_str();
        const SpriteInfo* info = Art::Find(sprite);
        const float aspect = info && info->aspect > 0 ? info->aspect : 1;
        for (const Particle& p : e.particles) {
            const float life = p.age / p.life;
            const float side = (ps->startSize + (ps->endSize - ps->startSize) * life) * pixelsPerUnit;
            if (side <= 0) continue;
            Vec3 s = cam.WorldToScreenPoint({p.at.x, p.at.y, 0});
            SpriteCmd cmd;
            cmd.name = sprite;
            cmd.dst = {s.x - side * aspect / 2, static_cast<float>(zt::Screen::height()) - s.y - side / 2, side * aspect, side};
            cmd.tint = ps->startColor * ps->colorOverLifetime.Evaluate(life);
            if (cmd.tint.a <= 0) continue;
            renderer.Sprite(cmd);
        }
    }
}

// The particles of an effect on a user-interface element, in screen pixels round its middle.
void SceneDrawer::DrawInterfaceParticles(Renderer& renderer, const Effect& e) {
    const zt::ParticleSystem* ps = e.system.get();
    const zt::RectTransform* rt = ps ? InterfaceRectOf(*ps) : nullptr;
    if (!rt) return;
    const float unit = rt->canvas()->scaleFactor();
    const Vec2 middle = rt->ScreenRect().Center();
    const char* sprite = ps->sprite.empty() ? ParticleSprite : ps->sprite.c_str();
    const SpriteInfo* info = Art::Find(sprite);
    const float aspect = info && info->aspect > 0 ? info->aspect : 1;
    for (const Particle& p : e.particles) {
        const float life = p.age / p.life;
        const float side = (ps->startSize + (ps->endSize - ps->startSize) * life) * unit;
        if (side <= 0) continue;
        const Vec2 at{middle.x + p.at.x * unit, middle.y + p.at.y * unit};
        SpriteCmd cmd;
        cmd.name = sprite;
        cmd.dst = {at.x - side * aspect / 2, static_cast<float>(zt::Screen::height()) - at.y - side / 2, side * aspect, side};
        cmd.tint = ps->startColor * ps->colorOverLifetime.Evaluate(life);
        if (cmd.tint.a <= 0) continue;
        renderer.Sprite(cmd);
    }
}

void SceneDrawer::DrawInterface(Renderer& renderer) {
    // Effects on user-interface elements are drawn in the interface's order: just before the first
    // picture of their element or of anything under it (or, with none, just before the picture of the
    // element they sit on), so behind it and over what lies under it. A switched-off effect, like a
    // hidden one, shows nothing.
    std::vector<const Effect*> pending;
    for (const Effect& e : _effects) {
        const zt::ParticleSystem* ps = e.system.get();
        if (ps && !e.particles.empty() && ps->isActiveAndEnabled() && InterfaceRectOf(*ps)) pending.push_back(&e);
    }
    for (zt::Graphic* g : zt::Canvas::GraphicsInDrawOrder()) {
        zt::RectTransform* rt = g->rectTransform();
        zt::Canvas* canvas = rt ? rt->canvas() : nullptr;
        if (!rt || !canvas) continue;
        for (const zt::Transform* t = &g->transform(); t && !pending.empty(); t = t->parent()) {
            std::erase_if(pending, [&](const Effect* e) {
                const zt::Transform& own = e->system->transform();
                if (&own != t && !(t == &g->transform() && own.parent() == t)) return false;
                DrawInterfaceParticles(renderer, *e);
                return true;
            });
        }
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
            // A text inside a scaled panel is set at the panel's scale, so it keeps to its box.
            const float scale = std::fabs(text->transform().lossyScale().y);
            renderer.Label({text->text, box, text->fontSize * unit * scale, text->bold, text->alignment, text->bestFit, color});
        }
    }
    for (const Effect* e : pending) DrawInterfaceParticles(renderer, *e);
    DrawFocusRing(renderer);
}

// A ring round the button that the keyboard's Tab has focused, over everything.
void SceneDrawer::DrawFocusRing(Renderer& renderer) {
    UIKeyboardFocus* focus = UIKeyboardFocus::instance.get();
    zt::Button* b = focus ? focus->Focused() : nullptr;
    auto* rt = b ? b->gameObject().GetComponent<zt::RectTransform>() : nullptr;
    zt::Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas) return;
    const float width = std::max(3.f, FocusRingWidth * canvas->scaleFactor());
    Rect box = ToScreen(rt->ScreenRect());
    const float grow = width;
    box = {box.x - grow, box.y - grow, box.w + 2 * grow, box.h + 2 * grow};
    LineCmd ring;
    ring.points = {{box.x, box.y}, {box.x + box.w, box.y}, {box.x + box.w, box.y + box.h}, {box.x, box.y + box.h}, {box.x, box.y}};
    ring.width = width;
    ring.startColor = ring.endColor = FocusRingColor;
    renderer.Line(ring);
}

}  // namespace frontend
