#pragma once
#include <cstdint>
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

    void DrawWorld(Renderer& renderer);
    void DrawInterface(Renderer& renderer);
    void DrawFocusRing(Renderer& renderer);
    void MoveParticles(double now);
    void DrawParticles(Renderer& renderer, const zt::Camera& cam);
    Particle NewParticle(const zt::ParticleSystem& ps, zt::Vec2 origin, float age);
    float Random01();

    std::vector<Effect> _effects;
    double _lastTime = -1;
    std::uint32_t _seed = 0x9e3779b9u;
};

}  // namespace frontend
