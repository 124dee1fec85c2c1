#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Gradient.h"
#include "platform/LookClock.h"
#include "platform/Math.h"

namespace zt {

// A particle effect: playing or not, emitting or not, how many particles it has given off, and the
// look of each particle, which the frontend follows when it draws them: where it starts, how it flies,
// how long it lives, its size and its colour over its life. An effect may have child effects, which
// Play and Stop take along (a burst with its flash and its sparks). Nothing but the drawing reads the
// particles, so the effect runs its time when a frame is drawn, by the time since the frame before: a
// headless run simulates none of it. Play, Stop and Emit take effect at once.
class ParticleSystem : public Component {
public:
    Color startColor{};  // every particle's colour, times the colour over its life
    float simulationSpeed = 1;
    float rateOverTime = 10;  // particles per second of game time while playing and emitting
    bool emissionEnabled = true;
    bool playOnAwake = false;
    int burstCount = 0;  // particles given off at once by every Play
    float duration = 0;  // seconds of simulation a Play lasts before the effect stops; 0 loops for ever

    // The look of a particle, in world units (canvas units for an effect on a user-interface element,
    // whose particles start at its middle and move with it) and seconds of simulation.
    std::string sprite;            // the picture drawn; empty for the frontend's spark
    float startLifetime = 0.9f;
    float startSpeedMin = 2.2f, startSpeedMax = 4.6f;
    Vec2 direction{0, 1};          // the middle of the cone the particles fly out in
    float spread = 2.2f;           // the cone's full width, in radians (6.3 for all round)
    Vec2 emitArea{0, 0};           // the particles start anywhere in this box round the effect
    float gravity = 6;             // pull downwards, in units per second squared; below 0 they rise
    float startSize = 0.32f;
    float endSize = 0.13f;         // the size when it dies; between, it changes linearly
    Gradient colorOverLifetime{{}, {{0, 1}, {0.5f, 0.75f}, {1, 0}}};  // fades out as it ages

    // Starts playing (with a fresh burst); `withChildren` plays the effects under it too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool isPlaying() const { return _playing; }
    // Gives off `count` particles at once, playing or not.
    void Emit(int count);

    // Particles given off since creation (up to the last drawn frame), and how often Play was called.
    long long emittedCount() const { return _emitted; }
    int playCount() const { return _plays; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnWillRender() override;

private:
    // Plays the time since the last drawn frame (while shown).
    void CatchUp();
    void Simulate(float seconds);
    void End();
    LookClock _clock;
    bool _playing = false;
    long long _emitted = 0;
    int _plays = 0;
    float _carry = 0;  // part of a particle owed by the rate
    float _playedFor = 0;  // seconds of simulation since the last Play
};

}  // namespace zt
