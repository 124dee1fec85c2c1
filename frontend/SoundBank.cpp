#include "frontend/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace frontend {

namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;

// A small noise source of its own, so that every start of the game sounds the same.
struct Noise {
    std::uint32_t state;
    float operator()() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.f;
    }
};

// How loud a layer is `t` seconds into its `length`: up over `attack`, then falling exponentially (to
// about a third every `decay` seconds), and over the last `fade` seconds down to nothing, so that a cut
// never clicks.
float Envelope(float t, float length, float attack, float decay, float fade) {
    float env = std::min(1.f, t / attack) * std::exp(-t / decay);
    const float tail = (length - t) / fade;
    if (tail < 1) env *= std::max(0.f, tail);
    return env;
}

// Writes into a buffer of a given length; every layer adds to what is there.
struct Sketch {
    int rate;
    std::vector<float> out;
    Sketch(int r, float seconds) : rate(r), out(static_cast<std::size_t>(seconds * static_cast<float>(r)), 0.f) {}

    std::size_t At(float seconds) const { return std::min(out.size(), static_cast<std::size_t>(seconds * static_cast<float>(rate))); }

    // A tone from `start` whose pitch glides from f0 to f1 over its length, with a short attack and an
    // exponential fade (`decay` seconds to fall to about a third). `bright` adds odd harmonics.
    void Tone(float start, float length, float f0, float f1, float gain, float decay, float bright = 0) {
        const std::size_t a = At(start), b = At(start + length);
        float phase = 0;
        for (std::size_t i = a; i < b; ++i) {
            const float t = static_cast<float>(i - a) / static_cast<float>(rate);
            const float f = f0 + (f1 - f0) * (t / length);
            phase += Tau * f / static_cast<float>(rate);
            float s = std::sin(phase) + bright * (std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5);
            out[i] += gain * Envelope(t, length, 0.004f, decay, 0.006f) * s;
        }
    }

    // Noise through a one-pole low-pass (`smooth` 0 for white, near 1 for a dull rumble), faded as a tone.
    void Hiss(float start, float length, float gain, float decay, float smooth, std::uint32_t seed, float crackle = 0) {
        const std::size_t a = At(start), b = At(start + length);
        Noise noise{seed};
        float low = 0;
        for (std::size_t i = a; i < b; ++i) {
            const float t = static_cast<float>(i - a) / static_cast<float>(rate);
            low = smooth * low + (1 - smooth) * noise();
            float s = low;
            // Crackles: now and then a sharp spike, as burning cables spit.
            if (crackle > 0 && noise() > 1 - crackle) s += noise() * 2.5f;
            out[i] += gain * Envelope(t, length, 0.003f, decay, 0.01f) * s;
        }
    }

    // Scales the sound so its loudest sample is `peak`, in 16-bit samples.
    SoundBank::Samples Peak(float peak) {
        float most = 0;
        for (float s : out) most = std::max(most, std::fabs(s));
        const float scale = most > 0 ? peak / most / SoundBank::Unit : 0;
        SoundBank::Samples samples(out.size());
        for (std::size_t i = 0; i < out.size(); ++i) samples[i] = static_cast<std::int16_t>(std::lround(out[i] * scale));
        return samples;
    }
};

}  // namespace

SoundBank::SoundBank(int rate) : _rate(rate) {
    using zt::SoundCue;
    auto set = [this](SoundCue c, Samples v) { _sounds[static_cast<std::size_t>(c)] = std::move(v); };
    {
        // A dry electric snap: short enough to be tapped thirty times a second.
        Sketch s(rate, 0.07f);
        s.Tone(0, 0.07f, 1400, 500, 0.7f, 0.018f, 0.6f);
        s.Hiss(0, 0.03f, 0.35f, 0.008f, 0.2f, 11);
        set(SoundCue::Tap, s.Peak(0.32f));
    }
    {
        // A bright two-note till: money well spent.
        Sketch s(rate, 0.5f);
        s.Tone(0, 0.5f, 1318.5f, 1318.5f, 0.5f, 0.12f, 0.2f);
        s.Tone(0.07f, 0.43f, 1760, 1760, 0.6f, 0.16f, 0.2f);
        s.Hiss(0, 0.02f, 0.2f, 0.006f, 0.1f, 12);
        set(SoundCue::Purchase, s.Peak(0.5f));
    }
    {
        // A rising coin chirp.
        Sketch s(rate, 0.3f);
        s.Tone(0, 0.12f, 1046, 1568, 0.6f, 0.08f, 0.1f);
        s.Tone(0.08f, 0.22f, 2093, 2093, 0.35f, 0.07f);
        set(SoundCue::Payout, s.Peak(0.42f));
    }
    {
        // A soft warm chime, a fifth: one more home with light.
        Sketch s(rate, 0.7f);
        s.Tone(0, 0.7f, 659.3f, 659.3f, 0.6f, 0.22f);
        s.Tone(0.02f, 0.68f, 988, 988, 0.35f, 0.18f);
        set(SoundCue::HouseLit, s.Peak(0.34f));
    }
    {
        // A little fanfare, C E G and the octave: the network has grown.
        Sketch s(rate, 1.0f);
        const float notes[] = {523.3f, 659.3f, 784, 1046.5f};
        for (int i = 0; i < 4; ++i) {
            const float at = 0.11f * static_cast<float>(i);
            const bool last = i == 3;
            s.Tone(at, 1.0f - at, notes[i], notes[i], 0.5f, last ? 0.35f : 0.12f, 0.35f);
        }
        set(SoundCue::RegionBought, s.Peak(0.55f));
    }
    {
        // A rumbling whoosh with crackles and a falling growl: the cables are burning.
        Sketch s(rate, 1.1f);
        s.Hiss(0, 1.1f, 0.8f, 0.5f, 0.9f, 13, 0.004f);
        s.Tone(0, 0.9f, 220, 110, 0.45f, 0.35f, 0.8f);
        set(SoundCue::FireStarted, s.Peak(0.55f));
    }
    {
        // A hiss of water on hot cables, dying away.
        Sketch s(rate, 0.8f);
        s.Hiss(0, 0.8f, 0.7f, 0.25f, 0.3f, 14);
        s.Tone(0.05f, 0.5f, 700, 350, 0.2f, 0.15f);
        set(SoundCue::FireOut, s.Peak(0.45f));
    }
    {
        // A sly low "uh-oh", a falling minor third.
        Sketch s(rate, 0.55f);
        s.Tone(0, 0.22f, 392, 392, 0.5f, 0.2f, 0.5f);
        s.Tone(0.22f, 0.33f, 311, 300, 0.5f, 0.25f, 0.5f);
        set(SoundCue::ThiefArrives, s.Peak(0.45f));
    }
    {
        // A springy upward boing: off he goes.
        Sketch s(rate, 0.28f);
        s.Tone(0, 0.28f, 300, 950, 0.6f, 0.12f, 0.3f);
        set(SoundCue::ThiefTappedAway, s.Peak(0.42f));
    }
    {
        // A typewriter tick, soft enough to run under every letter.
        Sketch s(rate, 0.018f);
        s.Hiss(0, 0.018f, 0.6f, 0.004f, 0.05f, 15);
        s.Tone(0, 0.018f, 2400, 2000, 0.3f, 0.004f);
        set(SoundCue::TutorialTyping, s.Peak(0.16f));
    }
    {
        // A clean click for any button.
        Sketch s(rate, 0.035f);
        s.Tone(0, 0.035f, 1600, 1200, 0.7f, 0.008f, 0.2f);
        set(SoundCue::ButtonClick, s.Peak(0.25f));
    }
}

}  // namespace frontend
