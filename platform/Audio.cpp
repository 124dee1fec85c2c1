/*
 * Forwards cues, ambience and volumes to the installed backend, or to a silent one without it;
 * hushing drops only the cues.
 */
#include "platform/Audio.h"

#include "platform/NullAudio.h"

namespace zt {

namespace {
NullAudio silence;
}  // namespace

void Audio::Play(SoundCue cue) {
    if (!Hushed()) Backend().Play(cue);
}

void Audio::SetAmbience(float boost) { Backend().SetAmbience(boost); }

void Audio::SetVolumes(float effects, float ambience, bool muted) { Backend().SetVolumes(effects, ambience, muted); }

void Audio::Use(AudioBackend* backend) { _backend = backend; }

AudioBackend& Audio::Backend() { return _backend ? *_backend : silence; }

}  // namespace zt
