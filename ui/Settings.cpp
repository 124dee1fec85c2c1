/*
 * Reads and writes the player's preferences: a read turns whatever is stored into a usable value,
 * and a write stores first and then passes the change on. A new notation rewrites the number
 * texts, a new volume or mute goes to the audio, and the frame rate is just stored. Set and Check
 * share Plan, which validates a name and its text and, for Set alone, hands back the change to
 * run.
 */
#include "ui/Settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "analytics/AnalyticsSetting.h"
#include "core/UILabratory.h"
#include "economy/Bank.h"
#include "platform/Audio.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIIncomePerSecond.h"
#include "ui/UIManagementBillboard.h"
#include "ui/UIManager.h"
#include "ui/UIShortfall.h"
#include "ui/UISubstationBillboard.h"
#include "ui/UIUpgrade.h"

using zt::Preferences;

namespace {

// A missing or non-finite value gives the fallback, while a finite one out of range is clamped: a
// stored 1.5 reads as 1, not as the default.
float Volume(const char* key, float fallback) {
    if (!Preferences::HasKey(key)) return fallback;
    const float v = Preferences::GetFloat(key, fallback);
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : fallback;
}

std::optional<float> ReadVolume(std::string_view text) {
    float v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "0.5x". Text out of range is refused here, not clamped as a stored value is.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < 0 || v > 1) return std::nullopt;
    return v;
}

}  // namespace

// Every amount written asks for it: the preference is looked up again only once a preference changed.
Settings::Notation Settings::notation() {
    static std::uint64_t readAt = 0;
    static Notation notation = Notation::Letters;
    if (readAt != Preferences::version()) {
        // An unknown stored name gives letters. The version is recorded in that case too, so the
        // same text is not parsed again until some preference changes.
        notation = NotationFromName(Preferences::GetString(NOTATION)).value_or(Notation::Letters);
        readAt = Preferences::version();
    }
    return notation;
}

void Settings::SetNotation(Notation n) {
    Preferences::SetString(NOTATION, std::string(NotationName(n)));
    // The preference is written first, because the rewritten amounts must appear in the notation
    // now stored.
    RefreshNumbers();
}

void Settings::RefreshNumbers() {
    // These texts are written only when their amount changes.
    zt::Scene& scene = zt::Scene::Main();
    for (UIIncomePerSecond* income : scene.FindObjectsOfType<UIIncomePerSecond>(true)) income->Refresh();
    for (UISubstationBillboard* billboard : scene.FindObjectsOfType<UISubstationBillboard>(true)) billboard->Refresh();
    for (UIShortfall* shortfall : scene.FindObjectsOfType<UIShortfall>(true)) shortfall->Refresh();
    // The balance needs the HUD, its text and the bank; when one is absent this text is skipped
    // and the remaining ones are still rewritten.
    if (auto* hud = UIManager::instance.get(); hud && hud->UICurrentTotal && Bank::instance)
        hud->UICurrentTotal->text = AbbrevationUtility::AbbreviateNumber(Bank::instance->CurrentTotal());
    if (auto* panel = UIUpgrade::instance.get()) panel->RefreshCostTexts();
    if (auto* lab = UILabratory::instance.get()) lab->RefreshTexts();
    if (auto* billboard = UIManagementBillboard::instance.get()) billboard->UpgradeProductionText();
}

// A stored 45 reads as 60: 30 is the one other rate that gets through.
int Settings::frameRate() { return Preferences::GetInt(FRAME_RATE, DefaultFrameRate) == 30 ? 30 : 60; }

void Settings::SetFrameRate(int fps) { Preferences::SetInt(FRAME_RATE, fps == 30 ? 30 : 60); }

float Settings::effectsVolume() { return Volume(EFFECTS_VOLUME, DefaultEffectsVolume); }

void Settings::SetEffectsVolume(float v) {
    // The finite check must come before the clamp, since std::clamp hands NaN back unchanged.
    // Infinity therefore gives the default and not 1.
    Preferences::SetFloat(EFFECTS_VOLUME, std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : DefaultEffectsVolume);
    ApplySound();
}

float Settings::ambienceVolume() { return Volume(AMBIENCE_VOLUME, DefaultAmbienceVolume); }

void Settings::SetAmbienceVolume(float v) {
    Preferences::SetFloat(AMBIENCE_VOLUME, std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : DefaultAmbienceVolume);
    ApplySound();
}

bool Settings::muted() { return Preferences::GetInt(MUTED, 0) != 0; }

void Settings::SetMuted(bool m) {
    Preferences::SetInt(MUTED, m ? 1 : 0);
    ApplySound();
}

// The values are read back through the getters, so the audio gets them already limited to 0 to 1.
// Mute travels separately, which keeps both volumes intact for when it is switched off.
void Settings::ApplySound() { zt::Audio::SetVolumes(effectsVolume(), ambienceVolume(), muted()); }

// These names are also what the preference stores, so they must match NotationFromName; a name it
// does not know would read back as letters.
std::string_view Settings::NotationName(Notation n) { return n == Notation::Scientific ? "scientific" : "letters"; }

std::optional<Settings::Notation> Settings::NotationFromName(std::string_view name) {
    if (name == "letters") return Notation::Letters;
    if (name == "scientific") return Notation::Scientific;
    return std::nullopt;
}

namespace {

// Checks a named setting and its value; with `apply`, also hands back the change to make.
std::optional<std::string> Plan(std::string_view name, std::string_view value, std::function<void()>* apply) {
    const std::string v(value);
    auto set = [apply](std::function<void()> f) {
        // Check passes null here, so the change is built and dropped without being run.
        if (apply) *apply = std::move(f);
    };
    if (name == "notation") {
        auto n = Settings::NotationFromName(value);
        if (!n) return "the notation is \"letters\" or \"scientific\", not \"" + v + "\"";
        set([n] { Settings::SetNotation(*n); });
    } else if (name == "fps") {
        // The text itself is compared, so "060" is refused although it is the same number.
        if (value != "30" && value != "60") return "the frame rate is 30 or 60, not \"" + v + "\"";
        set([value] { Settings::SetFrameRate(value == "30" ? 30 : 60); });
    } else if (name == "effects" || name == "ambience") {
        auto volume = ReadVolume(value);
        if (!volume) return "a volume is a number from 0 to 1, not \"" + v + "\"";
        const bool effects = name == "effects";
        set([volume, effects] { effects ? Settings::SetEffectsVolume(*volume) : Settings::SetAmbienceVolume(*volume); });
    } else if (name == "mute") {
        if (value != "on" && value != "off") return "mute is \"on\" or \"off\", not \"" + v + "\"";
        set([value] { Settings::SetMuted(value == "on"); });
    } else if (name == "analytics") {
        if (value != "on" && value != "off") return "analytics is \"on\" or \"off\", not \"" + v + "\"";
        set([value] { AnalyticsSetting::SetEnabled(value == "on"); });
    } else {
        return "the settings are notation, fps, effects, ambience, mute and analytics, not \"" + std::string(name) + "\"";
    }
    // An empty result means success; a text is the reason for a refusal.
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Settings::Check(std::string_view name, std::string_view value) { return Plan(name, value, nullptr); }

std::optional<std::string> Settings::Set(std::string_view name, std::string_view value) {
    std::function<void()> apply;
    if (auto error = Plan(name, value, &apply)) return error;
    // Every branch of Plan that reports no error must have called set, as calling an empty
    // std::function throws. The change runs before Set returns because some of them hold value as
    // a string_view into the caller's text.
    apply();
    return std::nullopt;
}
