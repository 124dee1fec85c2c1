#include "frontend/AudioDevice.h"

#include <SDL.h>

#include <string>

#include "platform/Audio.h"
#include "platform/Log.h"

namespace frontend {

namespace {
// About 23 ms a buffer: short enough that a tap is heard with the finger, long enough not to stutter.
constexpr int BufferFrames = 1024;
}  // namespace

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        zt::Log::Warning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = Mixer::SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::Channels;
    want.samples = BufferFrames;
    want.callback = &AudioDevice::Callback;
    want.userdata = this;
    // SDL converts to whatever the card wants; the mixer always renders its own format.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0) {
        zt::Log::Warning(std::string("No sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    zt::Audio::Use(&_mixer);
    SetAudible(true);
}

AudioDevice::~AudioDevice() {
    if (&zt::Audio::Backend() == &_mixer) zt::Audio::Use(nullptr);
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioDevice::SetAudible(bool audible) {
    if (audible == _audible) return;
    _audible = audible;
    _mixer.SetPaused(!audible);
    if (_device != 0) SDL_PauseAudioDevice(_device, audible ? 0 : 1);
}

void AudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * Mixer::Channels);
    device->_mixer.Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace frontend
