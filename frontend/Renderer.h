#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Text.h"

namespace frontend {

// How a picture is shown: pressable pictures are painted differently when pressed or disabled.
enum class Look { Normal, Pressed, Disabled };

// A picture of the game's art placed on screen. Screen coordinates here are pixels with the origin at
// the top left, as the window system and the painter use them.
struct SpriteCmd {
    std::string name;
    zt::Rect dst;                  // the box the picture fills (before rotation)
    float angle = 0;               // degrees, clockwise on screen
    zt::Vec2 centre{0.5f, 0.5f};   // rotation centre, as a fraction of dst
    bool flipX = false, flipY = false;
    zt::Color tint{};
    Look look = Look::Normal;
    float unit = 1;                // pixels per layout unit: corner radii of framed pictures scale with it
    bool framed = false;           // keep the corners at their size and stretch the middle
    // Part of the picture shown, as fractions, for filled bars; radial fill sweeps clockwise from the top.
    zt::Rect part{0, 0, 1, 1};
    float radialFill = 1;

    bool operator==(const SpriteCmd&) const = default;
};

// A polyline such as a cable, in screen pixels.
struct LineCmd {
    std::vector<zt::Vec2> points;
    float width = 1;
    zt::Color startColor{}, endColor{};
    std::string pattern;      // a named pattern laid along the line; empty for a plain line
    float patternLength = 0;  // pixels of line per repeat of the pattern
    float patternPhase = 0;   // shift of the pattern along the line, in repeats
    zt::Color patternColor{1, 1, 1, 0};  // what the pattern lightens the line towards; white when clear

    bool operator==(const LineCmd&) const = default;
};

struct TextCmd {
    std::string text;
    zt::Rect box;
    float size = 16;  // pixel height of the font
    bool bold = false;
    zt::TextAnchor alignment = zt::TextAnchor::MiddleCenter;
    bool bestFit = true;
    zt::Color color{};
};

// The drawing surface the frame is painted on: the window, an offscreen picture, or a counter in tests.
class Renderer {
public:
    virtual ~Renderer() = default;
    // The drawable size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Begin(zt::Color clear) = 0;
    virtual void Sprite(const SpriteCmd& cmd) = 0;
    virtual void Fill(zt::Rect box, zt::Color color) = 0;
    virtual void Line(const LineCmd& cmd) = 0;
    virtual void Label(const TextCmd& cmd) = 0;
    virtual void End() = 0;

    // A kept layer, so that what stays put is drawn once: a renderer that can keep one begins it with
    // BeginLayer, keeps the picture drawn by then with KeepLayer, and may start a later frame from that
    // picture with BeginFromLayer instead of a clear (false when it has none of the drawable's size).
    // Everything drawn between BeginLayer and KeepLayer is drawn as pictures that keep their size.
    virtual bool CanKeepLayer() const { return false; }
    virtual void BeginLayer(zt::Color clear) { Begin(clear); }
    virtual void KeepLayer() {}
    virtual bool BeginFromLayer() { return false; }

    // Told the pictures the frame is about to draw when many are new (the first frame), a renderer
    // may paint the ones it lacks ahead, side by side; the frame draws the same either way.
    virtual void Foresee(const std::vector<const SpriteCmd*>& sprites) { (void)sprites; }
};

}  // namespace frontend
