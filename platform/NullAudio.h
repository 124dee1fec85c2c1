#pragma once
#include "platform/AudioBackend.h"

namespace zt {

// The backend of a game that makes no sound: headless runs and simulations.
class NullAudio final : public AudioBackend {
public:
    void Play(SoundCue) override {}
    void SetAmbience(float) override {}
    void SetVolumes(float, float, bool) override {}
};

}  // namespace zt
