#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace zt {

// The short sounds the game asks for. Only the frontend knows what they sound like; the game only says
// which moment has come.
enum class SoundCue {
    Tap,              // a tap on the power handle or on a building
    Purchase,         // money spent on anything
    Payout,           // a charged car station or the train pays out
    HouseLit,         // the next house lights up
    RegionBought,     // a further region joins the network
    FireStarted,      // a region's cables catch fire
    FireOut,          // the repair puts the fire out
    ThiefArrives,     // a thief drives up to a pole
    ThiefTappedAway,  // the player taps a thief away
    TutorialTyping,   // a letter of a tutorial message appears
    ButtonClick,      // any button pressed
};

inline constexpr std::size_t SoundCueCount = 11;

// The cue's name in logs, state dumps and tests ("Purchase", "HouseLit", ...).
std::string_view SoundCueName(SoundCue cue);
std::optional<SoundCue> SoundCueFromName(std::string_view name);

}  // namespace zt
