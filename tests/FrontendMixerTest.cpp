/*
 * Asks the mixer for cues, renders the result into a buffer of samples and judges it by its peak,
 * its RMS and the time of its last audible sample. A test first sets the volumes, ambience or
 * pause it needs, and reads the outcome from what it renders afterwards. Tests that measure cues
 * alone switch the ambient bed off; the one about the bed plays no cue.
 */
#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/Mixer.h"

namespace {

using frontend::Mixer;
using zt::SoundCue;

struct Measure {
    float peak = 0;
    double rms = 0;
    double audibleSeconds = 0;  // up to the last sample louder than a whisper
};

// Samples 0.3 and -0.4 give a peak of 0.4 and an RMS of sqrt(0.25 / 2), about 0.35. An empty
// buffer gives zeros, and one with nothing above 0.001 has 0 audible seconds.
Measure Of(const std::vector<float>& stereo) {
    Measure m;
    double sum = 0;
    std::size_t last = 0;
    for (std::size_t i = 0; i < stereo.size(); ++i) {
        const float a = std::fabs(stereo[i]);
        m.peak = std::max(m.peak, a);
        sum += static_cast<double>(a) * a;
        if (a > 1e-3f) last = i;
    }
    m.rms = stereo.empty() ? 0 : std::sqrt(sum / static_cast<double>(stereo.size()));
    // The whole-number division turns a sample's index into its frame: with two channels, samples
    // 8 and 9 both lie in frame 4.
    m.audibleSeconds = static_cast<double>(last / Mixer::Channels) / Mixer::SampleRate;
    return m;
}

// Effects only: the ambient bed would hide where a sound ends.
struct EffectsOnly : Mixer {
    EffectsOnly() { SetVolumes(1, 0, false); }
};

TEST(FrontendMixer, EveryCueIsHeardAtItsLevelForItsLength) {
    struct Case {
        SoundCue cue;
        float minPeak, maxPeak;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {SoundCue::Tap, 0.2f, 0.4f, 0.03, 0.08},           {SoundCue::Purchase, 0.35f, 0.6f, 0.3, 0.55},
        {SoundCue::Payout, 0.3f, 0.5f, 0.15, 0.35},        {SoundCue::HouseLit, 0.25f, 0.45f, 0.4, 0.75},
        {SoundCue::RegionBought, 0.4f, 0.7f, 0.7, 1.05},   {SoundCue::FireStarted, 0.4f, 0.7f, 0.6, 1.15},
        {SoundCue::FireOut, 0.3f, 0.6f, 0.4, 0.85},        {SoundCue::ThiefArrives, 0.3f, 0.6f, 0.4, 0.6},
        {SoundCue::ThiefTappedAway, 0.3f, 0.5f, 0.15, 0.3}, {SoundCue::TutorialTyping, 0.08f, 0.25f, 0.005, 0.025},
        {SoundCue::ButtonClick, 0.15f, 0.35f, 0.015, 0.04},
    };
    ASSERT_EQ(std::size(cases), zt::SoundCueCount);
    for (const Case& c : cases) {
        EffectsOnly mixer;
        mixer.Play(c.cue);
        // Longer than the largest allowed length, 1.15 seconds, so a cue that rings on too long is
        // caught instead of being cut off by the end of the buffer.
        const Measure m = Of(mixer.RenderSeconds(1.5));
        const auto name = zt::SoundCueName(c.cue);
        EXPECT_GE(m.peak, c.minPeak) << name;
        EXPECT_LE(m.peak, c.maxPeak) << name;
        EXPECT_GE(m.audibleSeconds, c.minSeconds) << name;
        EXPECT_LE(m.audibleSeconds, c.maxSeconds) << name;
    }
}

TEST(FrontendMixer, ThirtyTapsASecondOverEverythingElseNeverClip) {
    Mixer mixer;
    mixer.SetAmbience(1);
    std::vector<float> heard;
    // Three seconds in steps of a thirtieth. On frames 0, 15, 30 and so on the inner loop goes
    // over all cues, Tap included, so two taps are asked for in that frame.
    for (int frame = 0; frame < 90; ++frame) {
        mixer.Play(SoundCue::Tap);
        // Every half second every other effect at once, the worst a busy moment can bring.
        if (frame % 15 == 0)
            for (std::size_t c = 0; c < zt::SoundCueCount; ++c) mixer.Play(static_cast<SoundCue>(c));
        EXPECT_LE(mixer.Voices(SoundCue::Tap), Mixer::VoicesPerCue + 1);  // the one giving way fades out
        const auto part = mixer.RenderSeconds(1.0 / 30);
        heard.insert(heard.end(), part.begin(), part.end());
    }
    const Measure m = Of(heard);
    EXPECT_LT(m.peak, 1.f);
    EXPECT_GT(m.rms, 0.05);  // and it is still loud, not limited into a murmur
}

TEST(FrontendMixer, ARunOfTapsStaysAsLoudAsASingleTapWithinReason) {
    EffectsOnly single;
    single.Play(SoundCue::Tap);
    const float one = Of(single.RenderSeconds(0.1)).peak;
    EffectsOnly run;
    std::vector<float> heard;
    for (int i = 0; i < 30; ++i) {
        run.Play(SoundCue::Tap);
        const auto part = run.RenderSeconds(1.0 / 30);
        heard.insert(heard.end(), part.begin(), part.end());
    }
    // A tap may last 0.08 seconds and the next comes after 0.033, so neighbours can overlap and
    // add up. If one tap peaks at 0.3, the run must stay under 0.45.
    EXPECT_LT(Of(heard).peak, 1.5f * one);
}

TEST(FrontendMixer, AMutedOrPausedMixerIsSilent) {
    for (const char* how : {"muted", "no volume", "paused"}) {
        Mixer mixer;
        mixer.SetAmbience(1);
        if (std::string(how) == "muted") mixer.SetVolumes(1, 1, true);
        if (std::string(how) == "no volume") mixer.SetVolumes(0, 0, false);
        if (std::string(how) == "paused") mixer.SetPaused(true);
        for (std::size_t c = 0; c < zt::SoundCueCount; ++c) mixer.Play(static_cast<SoundCue>(c));
        EXPECT_EQ(Of(mixer.RenderSeconds(0.5)).peak, 0.f) << how;
    }
}

TEST(FrontendMixer, AResumedMixerPlaysNothingThatWasAskedForWhilePaused) {
    EffectsOnly mixer;
    mixer.SetPaused(true);
    // This cue sounds for at least 0.7 seconds, so had it been kept for later, the half second
    // rendered below would contain it.
    mixer.Play(SoundCue::RegionBought);
    mixer.SetPaused(false);
    EXPECT_EQ(Of(mixer.RenderSeconds(0.5)).peak, 0.f);
}

TEST(FrontendMixer, TheAmbientBedFollowsTheBoostAndTheAmbienceVolume) {
    auto bed = [](float boost, float volume) {
        Mixer mixer;
        mixer.SetVolumes(1, volume, false);
        mixer.SetAmbience(boost);
        mixer.RenderSeconds(2);  // let it settle on the boost
        return Of(mixer.RenderSeconds(2)).rms;
    };
    const double calm = bed(0, 1), boosted = bed(1, 1), half = bed(0, 0.5f);
    EXPECT_GT(calm, 0.005);
    EXPECT_GT(boosted, 2 * calm);
    // Half the volume must give half the RMS, give or take a tenth of calm: for a calm of 0.02,
    // between 0.008 and 0.012.
    EXPECT_NEAR(half, calm / 2, calm * 0.1);
}

}  // namespace
#endif
