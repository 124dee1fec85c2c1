#pragma once
#include <cstdint>

#include "frontend/Mixer.h"

namespace frontend {

// The sound card: SDL's audio output fed by the mixer from SDL's audio thread. Opening it installs
// the mixer as the game's audio backend; a machine without sound plays on in silence (logged once).
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool open() const { return _device != 0; }
    Mixer& mixer() { return _mixer; }
    // Sound plays only while the window is shown and in front.
    void SetAudible(bool audible);

private:
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    Mixer _mixer;
    std::uint32_t _device = 0;
    bool _audible = false;
};

}  // namespace frontend
