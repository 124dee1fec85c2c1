#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {

// A particle effect as the game sees it: playing or not, emitting or not, its start colour and speed,
// and how many particles it has given off. The frontend decides what the particles look like.
class ParticleSystem : public Component {
public:
    Color startColor{};
    float simulationSpeed = 1;
    float rateOverTime = 10;  // particles per second of game time while playing and emitting
    bool emissionEnabled = true;
    bool playOnAwake = false;
    int burstCount = 0;  // particles given off at once by every Play
    float duration = 0;  // seconds of simulation a Play lasts before the effect stops; 0 loops for ever

    void Play();
    void Stop();
    bool isPlaying() const { return _playing; }
    // Gives off `count` particles at once, playing or not.
    void Emit(int count);

    // Particles given off since creation, and how often Play was called.
    long long emittedCount() const { return _emitted; }
    int playCount() const { return _plays; }

    void Awake() override;
    void Update() override;

private:
    bool _playing = false;
    long long _emitted = 0;
    int _plays = 0;
    float _carry = 0;  // part of a particle owed by the rate
    float _playedFor = 0;  // seconds of simulation since the last Play
};

}  // namespace zt
