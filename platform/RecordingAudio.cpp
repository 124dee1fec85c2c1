/*
 * Installs the recorder as the audio backend when it is built and removes it when destroyed,
 * unless another backend has taken its place.
 */
#include "platform/RecordingAudio.h"

#include "platform/Audio.h"

namespace zt {

RecordingAudio::RecordingAudio() { Audio::Use(this); }

RecordingAudio::~RecordingAudio() {
    if (&Audio::Backend() == this) Audio::Use(nullptr);
}

std::vector<std::string> RecordingAudio::Names() const {
    std::vector<std::string> out;
    for (SoundCue c : cues) out.emplace_back(SoundCueName(c));
    return out;
}

}  // namespace zt
