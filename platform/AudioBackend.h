#pragma once
#include "platform/SoundCue.h"

namespace zt {

// Something that turns the game's sound cues into sound: the frontend's mixer, a recorder in tests, or
// nothing at all in headless runs.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(SoundCue cue) = 0;
    // How strongly the ambient bed (wind and the network's hum) sounds: 0 for a quiet network, 1 at the
    // strongest boost.
    virtual void SetAmbience(float boost) = 0;
    // The player's volumes, each 0 to 1, and the mute switch over both.
    virtual void SetVolumes(float effects, float ambience, bool muted) = 0;
};

}  // namespace zt
