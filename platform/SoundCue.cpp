/*
 * Turns a sound cue into its name and back through one table indexed by the enum's value.
 */
#include "platform/SoundCue.h"

#include <array>

namespace zt {

namespace {
// Position is the link to the enum, so both lists must keep the same order: entry 2, "Payout",
// belongs to SoundCue::Payout.
constexpr std::array<std::string_view, SoundCueCount> Names{
    "Tap",          "Purchase",     "Payout",          "HouseLit",       "RegionBought", "FireStarted",
    "FireOut",      "ThiefArrives", "ThiefTappedAway", "TutorialTyping", "ButtonClick",
};
}  // namespace

std::string_view SoundCueName(SoundCue cue) {
    const auto i = static_cast<std::size_t>(cue);
    return i < Names.size() ? Names[i] : std::string_view("Unknown");
}

std::optional<SoundCue> SoundCueFromName(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<SoundCue>(i);
    return std::nullopt;
}

}  // namespace zt
