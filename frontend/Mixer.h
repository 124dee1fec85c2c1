#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "frontend/SoundBank.h"
#include "platform/AudioBackend.h"

namespace frontend {

// The game's own mixer: plays the synthesised effects over the ambient bed into interleaved stereo
// floats, from an audio callback or offline into a buffer. A soft limiter keeps every sample inside
// (-1, 1) however many sounds meet; each effect has a few voices of its own, so thirty taps a second
// ring as a quick rattle instead of piling up into noise. Safe to call from the game's thread and the
// audio thread at once. The effects are synthesised on a thread of their own, so that the window
// opens meanwhile; the first sound played waits for them if it comes sooner.
class Mixer : public zt::AudioBackend {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;
    // Voices one effect may hold at once; a further start takes over its oldest voice.
    static constexpr int VoicesPerCue = 4;
    static constexpr int MaxVoices = 32;
    // The limiter pulls the sum down above this level; the soft clip above it never reaches 1.
    static constexpr float LimitLevel = 0.7f;

    explicit Mixer(std::uint32_t seed = 1);

    void Play(zt::SoundCue cue) override;
    void SetAmbience(float boost) override;
    void SetVolumes(float effects, float ambience, bool muted) override;
    // A paused mixer renders silence, keeps its voices where they are and starts no new ones: the
    // game is hidden or not in front.
    void SetPaused(bool paused);

    // Writes `frames` stereo frames (2 * frames floats).
    void Render(float* out, std::size_t frames);
    std::vector<float> RenderSeconds(double seconds);

    int Voices(zt::SoundCue cue) const;
    const SoundBank& bank() const { return *_bank.get(); }

private:
    struct Voice {
        const SoundBank::Samples* sound = nullptr;
        zt::SoundCue cue{};
        double position = 0;
        float rate = 1;
        float gain = 1;
        float fade = 1, fadeStep = 0;  // a voice taken over fades out in a few milliseconds
        std::uint64_t started = 0;
        bool live() const { return sound != nullptr; }
    };

    float NextRandom();
    void MixAmbience(float& left, float& right);
    float Limit(float& left, float& right);

    std::shared_future<std::shared_ptr<const SoundBank>> _bank;
    mutable std::mutex _lock;
    std::array<Voice, MaxVoices> _voices{};
    std::uint64_t _starts = 0;
    std::uint32_t _random;
    float _effects = 1, _ambience = 1;
    bool _muted = false, _paused = false;
    float _boostTarget = 0, _boost = 0;
    // The ambient bed's state: two wind filters, their slow gusts and the hum's phase.
    float _windL = 0, _windR = 0, _gust = 0, _humPhase = 0;
    double _time = 0;
    float _envelope = 0;
};

}  // namespace frontend
