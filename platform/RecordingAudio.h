#pragma once
#include <string>
#include <vector>

#include "platform/AudioBackend.h"

namespace zt {

// A backend that keeps what it was asked to play, for tests; installs itself while it lives.
class RecordingAudio final : public AudioBackend {
public:
    RecordingAudio();
    ~RecordingAudio() override;
    RecordingAudio(const RecordingAudio&) = delete;
    RecordingAudio& operator=(const RecordingAudio&) = delete;

    void Play(SoundCue cue) override { cues.push_back(cue); }
    void SetAmbience(float boost) override { ambience = boost; }
    void SetVolumes(float e, float a, bool m) override {
        effectsVolume = e;
        ambienceVolume = a;
        muted = m;
    }

    // The cues heard so far by name, in order, e.g. {"ButtonClick", "Purchase", "HouseLit"}.
    std::vector<std::string> Names() const;
    void Clear() { cues.clear(); }

    std::vector<SoundCue> cues;
    float ambience = 0, effectsVolume = 1, ambienceVolume = 1;
    bool muted = false;
};

}  // namespace zt
