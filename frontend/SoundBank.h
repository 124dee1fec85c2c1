#pragma once
#include <array>
#include <vector>

#include "platform/SoundCue.h"

namespace frontend {

// The game's sound effects, synthesised once at start-up (the game ships no sound files): one mono
// buffer per cue at the mixer's sample rate.
class SoundBank {
public:
    explicit SoundBank(int sampleRate);

    const std::vector<float>& Of(zt::SoundCue cue) const { return _sounds[static_cast<std::size_t>(cue)]; }
    int sampleRate() const { return _rate; }

private:
    int _rate;
    std::array<std::vector<float>, zt::SoundCueCount> _sounds;
};

}  // namespace frontend
