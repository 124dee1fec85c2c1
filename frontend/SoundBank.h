#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/SoundCue.h"

namespace frontend {

// The game's sound effects, synthesised once at start-up (the game ships no sound files): one mono
// buffer per cue at the mixer's sample rate, in 16-bit samples (half the memory of floats, and as
// fine as what a sound card plays).
class SoundBank {
public:
    using Samples = std::vector<std::int16_t>;
    // A sample's value as a float between -1 and 1.
    static constexpr float Unit = 1.f / 32767;

    explicit SoundBank(int sampleRate);

    const Samples& Of(zt::SoundCue cue) const { return _sounds[static_cast<std::size_t>(cue)]; }
    int sampleRate() const { return _rate; }

private:
    int _rate;
    std::array<Samples, zt::SoundCueCount> _sounds;
};

}  // namespace frontend
