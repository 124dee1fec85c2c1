#pragma once
#include <optional>
#include <string>
#include <string_view>

// The player's settings: how big numbers are written, the frame rate, the sound volumes and the mute
// switch. They are preferences of this machine, kept in the preference store beside the game's own
// values and never in the save record, so they survive a restart, a reset and an imported save alike.
// A stored value the game cannot use reads as its default.
class Settings {
public:
    Settings() = delete;

    enum class Notation { Letters, Scientific };

    static constexpr const char* NOTATION = "SettingNotation";            // "letters" or "scientific"
    static constexpr const char* FRAME_RATE = "SettingFrameRate";         // 30 or 60
    static constexpr const char* EFFECTS_VOLUME = "SettingEffectsVolume"; // 0 to 1
    static constexpr const char* AMBIENCE_VOLUME = "SettingAmbienceVolume";
    static constexpr const char* MUTED = "SettingMuted";                  // 0 or 1

    static constexpr int DefaultFrameRate = 60;
    static constexpr float DefaultEffectsVolume = 0.8f;
    static constexpr float DefaultAmbienceVolume = 0.6f;

    static Notation notation();
    static void SetNotation(Notation notation);
    static int frameRate();
    static void SetFrameRate(int fps);  // anything but 30 is 60
    static float effectsVolume();
    static void SetEffectsVolume(float volume);  // clamped to 0..1
    static float ambienceVolume();
    static void SetAmbienceVolume(float volume);
    static bool muted();
    static void SetMuted(bool muted);

    // Writes again the amounts on screen that are written only when they change, in the notation now set.
    static void RefreshNumbers();
    // Hands the volumes and the mute switch to the sound; every change of them does so too.
    static void ApplySound();

    static std::string_view NotationName(Notation notation);  // "letters", "scientific"
    static std::optional<Notation> NotationFromName(std::string_view name);

    // Sets one setting from its name and a text value, as scripts and the command line give them:
    // "notation letters|scientific", "fps 30|60", "effects 0..1", "ambience 0..1", "mute on|off",
    // "analytics on|off" (the record of analytics events, see AnalyticsSetting).
    // Returns the reason when the name or the value is not one of those; changes nothing then.
    static std::optional<std::string> Set(std::string_view name, std::string_view value);
    // The same check without changing anything.
    static std::optional<std::string> Check(std::string_view name, std::string_view value);
};
