#include "frontend/Mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <system_error>

#include <sys/resource.h>
#include <unistd.h>

namespace frontend {

namespace {
constexpr float Tau = 2 * std::numbers::pi_v<float>;
// Short sounds played in quick runs get a slightly different pitch each time, as real taps do.
constexpr float PitchSpread = 0.04f;
// The ambient bed: wind and the network's low hum, quiet under a calm network, fuller at full boost.
constexpr float WindQuiet = 0.035f, WindBoosted = 0.09f;
constexpr float HumQuiet = 0.02f, HumBoosted = 0.07f;
constexpr float MainsHz = 50;
// How fast the bed follows the boost (seconds to come most of the way).
constexpr float AmbienceFollowSeconds = 0.6f;
// The limiter closes in over a couple of milliseconds (the soft clip rounds off what gets through
// meanwhile) and lets go over this long after a loud moment: no flattened tops, no pumping.
constexpr float LimiterAttackSeconds = 0.002f;
constexpr float LimiterReleaseSeconds = 0.15f;
// Effects come in a little below their own level, so that a purchase over a lit house over a click
// still rarely needs the limiter.
constexpr float EffectsHeadroom = 0.8f;
constexpr float StealFadeSeconds = 0.005f;
// How much less the thread that synthesises the effects asks of the processor than the game's own.
constexpr int SynthesisNice = 10;

bool Varies(zt::SoundCue c) {
    return c == zt::SoundCue::Tap || c == zt::SoundCue::TutorialTyping || c == zt::SoundCue::ButtonClick;
}

float SoftClip(float x) {
    // Linear up to the knee, then bending towards (never reaching) 1.
    constexpr float Knee = 0.8f;
    const float m = std::fabs(x);
    if (m <= Knee) return x;
    const float bent = Knee + (1 - Knee) * std::tanh((m - Knee) / (1 - Knee));
    return std::copysign(bent, x);
}

std::shared_future<std::shared_ptr<const SoundBank>> Synthesise() {
    auto make = [] { return std::make_shared<const SoundBank>(Mixer::SampleRate); };
    try {
        return std::async(std::launch::async, [make] {
                   // At a lower priority than the game's own thread, so that on a busy machine the
                   // window opens first.
                   setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), SynthesisNice);
                   return make();
               })
            .share();
    } catch (const std::system_error&) {  // no thread to spare: the first sound asked for makes them
        return std::async(std::launch::deferred, make).share();
    }
}
}  // namespace

Mixer::Mixer(std::uint32_t seed) : _bank(Synthesise()), _random(seed) {}

float Mixer::NextRandom() {
    _random = _random * 1664525u + 1013904223u;
    return static_cast<float>(_random >> 8) / static_cast<float>(1u << 23) - 1.f;
}

void Mixer::Play(zt::SoundCue cue) {
    const SoundBank& effects = bank();  // waited for outside the lock, so the audio thread plays on
    std::lock_guard guard(_lock);
    if (_muted || _paused || _effects <= 0) return;
    const auto& sound = effects.Of(cue);
    if (sound.empty()) return;
    int same = 0;
    Voice* oldest = nullptr;
    for (Voice& v : _voices) {
        if (!v.live() || v.cue != cue || v.fadeStep > 0) continue;
        ++same;
        if (!oldest || v.started < oldest->started) oldest = &v;
    }
    if (same >= VoicesPerCue && oldest) oldest->fadeStep = 1.f / (StealFadeSeconds * SampleRate);
    Voice* slot = nullptr;
    for (Voice& v : _voices)
        if (!v.live()) {
            slot = &v;
            break;
        }
    if (!slot) {
        // Every voice busy: the one that started first gives way.
        slot = &*std::min_element(_voices.begin(), _voices.end(), [](const Voice& a, const Voice& b) { return a.started < b.started; });
    }
    *slot = Voice{};
    slot->sound = &sound;
    slot->cue = cue;
    slot->started = ++_starts;
    slot->rate = Varies(cue) ? 1 + PitchSpread * NextRandom() : 1;
    // Each further voice of one effect already ringing is a little quieter, so a run stays even.
    slot->gain = 1.f / std::sqrt(1.f + 0.5f * static_cast<float>(std::min(same, VoicesPerCue - 1)));
}

void Mixer::SetAmbience(float boost) {
    std::lock_guard guard(_lock);
    _boostTarget = std::clamp(std::isfinite(boost) ? boost : 0.f, 0.f, 1.f);
}

void Mixer::SetVolumes(float effects, float ambience, bool muted) {
    std::lock_guard guard(_lock);
    auto unit = [](float v) { return std::clamp(std::isfinite(v) ? v : 1.f, 0.f, 1.f); };
    _effects = unit(effects);
    _ambience = unit(ambience);
    _muted = muted;
    if (_muted || _effects <= 0)
        for (Voice& v : _voices) v = Voice{};
}

void Mixer::SetPaused(bool paused) {
    std::lock_guard guard(_lock);
    _paused = paused;
}

int Mixer::Voices(zt::SoundCue cue) const {
    std::lock_guard guard(_lock);
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [cue](const Voice& v) { return v.live() && v.cue == cue; }));
}

void Mixer::MixAmbience(float& left, float& right) {
    const float dt = 1.f / SampleRate;
    _boost += (_boostTarget - _boost) * std::min(1.f, dt / AmbienceFollowSeconds);
    // Wind: dull noise in each ear, its strength rising and falling in slow gusts.
    const float smooth = 0.985f;
    _windL = smooth * _windL + (1 - smooth) * NextRandom();
    _windR = smooth * _windR + (1 - smooth) * NextRandom();
    _gust = 0.99995f * _gust + 0.00005f * std::fabs(NextRandom()) * 2;
    const float t = static_cast<float>(_time);
    const float swell = 0.75f + 0.25f * std::sin(Tau * 0.07f * t) + 0.5f * _gust;
    // The filters take the noise down a great deal; this brings the wind back to its level.
    constexpr float WindMakeUp = 9;
    const float wind = (WindQuiet + (WindBoosted - WindQuiet) * _boost) * swell * WindMakeUp;
    // Hum: the mains tone and two harmonics, a touch brighter under boost.
    _humPhase += Tau * MainsHz * dt;
    if (_humPhase > Tau) _humPhase -= Tau;
    const float hum = (HumQuiet + (HumBoosted - HumQuiet) * _boost) *
                      (std::sin(_humPhase) + 0.5f * std::sin(2 * _humPhase) + (0.15f + 0.3f * _boost) * std::sin(3 * _humPhase));
    left += _ambience * (wind * _windL + hum);
    right += _ambience * (wind * _windR + hum);
}

float Mixer::Limit(float& left, float& right) {
    const float peak = std::max(std::fabs(left), std::fabs(right));
    static const float attack = std::exp(-1.f / (LimiterAttackSeconds * SampleRate));
    static const float release = std::exp(-1.f / (LimiterReleaseSeconds * SampleRate));
    const float k = peak > _envelope ? attack : release;
    _envelope = k * _envelope + (1 - k) * peak;
    const float gain = _envelope > LimitLevel ? LimitLevel / _envelope : 1.f;
    left = SoftClip(left * gain);
    right = SoftClip(right * gain);
    return gain;
}

void Mixer::Render(float* out, std::size_t frames) {
    std::lock_guard guard(_lock);
    if (_paused || _muted) {
        std::fill(out, out + frames * Channels, 0.f);
        return;
    }
    for (std::size_t f = 0; f < frames; ++f) {
        float fx = 0;
        for (Voice& v : _voices) {
            if (!v.live()) continue;
            const auto& s = *v.sound;
            const auto i = static_cast<std::size_t>(v.position);
            if (i + 1 >= s.size() || v.fade <= 0) {
                v = Voice{};
                continue;
            }
            const float frac = static_cast<float>(v.position - static_cast<double>(i));
            const float a = static_cast<float>(s[i]) * SoundBank::Unit, b = static_cast<float>(s[i + 1]) * SoundBank::Unit;
            fx += v.gain * v.fade * (a + (b - a) * frac);
            v.position += v.rate;
            if (v.fadeStep > 0) v.fade -= v.fadeStep;
        }
        fx *= _effects * EffectsHeadroom;
        float left = fx, right = fx;
        MixAmbience(left, right);
        Limit(left, right);
        out[2 * f] = left;
        out[2 * f + 1] = right;
        _time += 1.0 / SampleRate;
    }
}

std::vector<float> Mixer::RenderSeconds(double seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * SampleRate) * Channels);
    Render(out.data(), out.size() / Channels);
    return out;
}

}  // namespace frontend
