#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "frontend/Renderer.h"
#include "platform/Handle.h"
#include "platform/ParticleSystem.h"

namespace zt {
class Camera;
}

namespace frontend {

// Turns the live scene into drawing commands: the world as the main camera sees it (sprites and
// cables back to front, then particles), then every user-interface canvas scaled to the screen. It only
// reads the scene, so the same frame can go to the window, to a picture file or to a counter. The
// particles' looks are its own: the game only says when and how many are given off.
class SceneDrawer {
public:
    // `Screen` must already hold the renderer's size.
    void Draw(Renderer& renderer);

    // Whether the world's pictures that stay put are drawn once into a kept layer (where the renderer
    // can keep one) and only what moves is drawn over it each frame. The layer is drawn again whenever
    // one of its pictures would be drawn differently (a house lights, a region is bought, the view moves,
    // the window changes size, a cable catches fire or a look changes), so the picture is the same
    // either way.
    bool staticLayer = true;
    // How many times the layer has been drawn.
    int layerDrawn() const { return _layerDrawn; }
    // Whether the picture of this sprite or line renderer is in the layer.
    bool Kept(const void* source) const;
    // Frames a picture must look the same before it goes into the layer: what changes more often is
    // drawn every frame instead of redrawing the layer.
    static constexpr int StillFrames = 30;
    // With this many pictures of the world new to it in a frame, the drawer tells the renderer what the
    // frame will draw, so that it may paint them ahead (unless `paintAhead` is off, for comparisons).
    static constexpr std::size_t ForeseeFrom = 8;
    bool paintAhead = true;

    // Particles kept per effect at most; how each looks and moves is its effect's.
    static constexpr int MostParticlesPerEffect = 160;

private:
    struct Particle {
        zt::Vec2 at, velocity;
        float age, life;
    };
    struct Effect {
        zt::Handle<zt::ParticleSystem> system;
        long long seen = 0;
        std::vector<Particle> particles;
    };

    // A picture of the world, from the sprite or line renderer `source`, with the pixels it may touch.
    struct WorldCmd {
        const void* source = nullptr;
        bool isLine = false;
        SpriteCmd sprite;
        LineCmd line;
        zt::Rect bounds;
        std::vector<zt::Rect> pieces;  // a line's pixels, closer than its bounds
    };
    struct Still {
        WorldCmd cmd;
        std::uint64_t frame = 0;  // the frame it was last drawn in
        int frames = 0;           // frames it has looked the same since
    };

    std::vector<WorldCmd> WorldCommands(const Renderer& renderer, const zt::Camera& cam);
    void DrawWorld(Renderer& renderer, const zt::Camera& cam);
    static void Draw(Renderer& renderer, const WorldCmd& cmd);
    // Whether the two may touch a pixel in common.
    static bool Overlap(const WorldCmd& a, const WorldCmd& b);
    void DrawInterface(Renderer& renderer);
    void DrawFocusRing(Renderer& renderer);
    void MoveParticles(double now);
    void DrawParticles(Renderer& renderer, const zt::Camera& cam);
    void DrawInterfaceParticles(Renderer& renderer, const Effect& effect);
    Particle NewParticle(const zt::ParticleSystem& ps, zt::Vec2 origin, float age);
    float Random01();

    std::vector<Effect> _effects;
    std::unordered_map<const void*, Still> _still;
    std::vector<WorldCmd> _kept;  // what the kept layer was drawn from, back to front
    zt::Color _keptClear{};
    std::uint64_t _frame = 1;
    int _layerDrawn = 0;
    double _lastTime = -1;
    std::uint32_t _seed = 0x9e3779b9u;
};

}  // namespace frontend
