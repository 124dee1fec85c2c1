#pragma once
#include "platform/AudioBackend.h"
#include "platform/SoundCue.h"

namespace zt {

// Where the game raises its sound cues. Without a backend installed (headless runs) nothing plays.
class Audio {
public:
    static void Play(SoundCue cue);
    static void SetAmbience(float boost);
    static void SetVolumes(float effects, float ambience, bool muted);

    // Installs the backend that hears the cues from now on; nullptr goes back to silence. The caller
    // keeps it alive while installed.
    static void Use(AudioBackend* backend);
    static AudioBackend& Backend();

    // While one lives, cues are dropped: a restore replays the saved purchases through the player's own
    // operations, and a reloaded game must not ring every one of them again.
    class Hush {
    public:
        Hush() { ++_hushDepth; }
        Hush(const Hush&) = delete;
        Hush& operator=(const Hush&) = delete;
        ~Hush() { --_hushDepth; }
    };
    static bool Hushed() { return _hushDepth > 0; }

private:
    static inline AudioBackend* _backend = nullptr;
    static inline int _hushDepth = 0;
};

}  // namespace zt
