/*
 * Numbers the notification icons and converts those numbers to and from names, types, regions and
 * poles. The conversions are plain arithmetic on the enum's values, so its order, the constants
 * and the name table have to change together. Numbers from outside that match no entry come back
 * as an empty optional.
 */
#pragma once
#include <array>
#include <optional>
#include <string_view>

// Every notification icon of the game; the value is also the index of its holder in the pool. Values 0
// to 10 are warnings (something worth buying), 11 to 34 emergencies (fires and robberies).
enum class Notification : int {
    PowerPlant = 0,
    TrainUnlock,
    TrainUpgrade,
    // The income check adds a station's index to this value, so the four unlocks must stay
    // consecutive and in station order.
    CarStation01Unlock,
    CarStation02Unlock,
    CarStation03Unlock,
    CarStation04Unlock,
    CarStation01Upgrade,
    CarStation02Upgrade,
    CarStation03Upgrade,
    CarStation04Upgrade,
    FireInRegion01,
    FireInRegion02,
    FireInRegion03,
    FireInRegion04,
    Pole0100Security, Pole0101Security, Pole0102Security, Pole0103Security, Pole0104Security,
    Pole0200Security, Pole0201Security, Pole0202Security, Pole0203Security, Pole0204Security,
    Pole0300Security, Pole0301Security, Pole0302Security, Pole0303Security, Pole0304Security,
    Pole0400Security, Pole0401Security, Pole0402Security, Pole0403Security, Pole0404Security,
};

enum class NotificationType : int { Warning = 0, Emergency = 1 };

namespace Notifications {

// Must equal the number of enumerators, since it bounds the name lookups and sizes the table.
inline constexpr int Count = 35;
// Has to stay equal to the value of FireInRegion01, because TypeOf splits the two kinds here.
inline constexpr int WarningCount = 11;  // holders 0 to 10; the rest are emergencies
inline constexpr int FirstFire = static_cast<int>(Notification::FireInRegion01);
inline constexpr int FirstSecurity = static_cast<int>(Notification::Pole0100Security);
inline constexpr int SecurityPerRegion = 5;

// Indexed by enum value, so the order must match the enum. A missing name would still compile and
// leave an empty entry at the end.
inline constexpr std::array<std::string_view, Count> Names = {
    "PowerPlant", "TrainUnlock", "TrainUpgrade",
    "CarStation01Unlock", "CarStation02Unlock", "CarStation03Unlock", "CarStation04Unlock",
    "CarStation01Upgrade", "CarStation02Upgrade", "CarStation03Upgrade", "CarStation04Upgrade",
    "FireInRegion01", "FireInRegion02", "FireInRegion03", "FireInRegion04",
    "Pole0100Security", "Pole0101Security", "Pole0102Security", "Pole0103Security", "Pole0104Security",
    "Pole0200Security", "Pole0201Security", "Pole0202Security", "Pole0203Security", "Pole0204Security",
    "Pole0300Security", "Pole0301Security", "Pole0302Security", "Pole0303Security", "Pole0304Security",
    "Pole0400Security", "Pole0401Security", "Pole0402Security", "Pole0403Security", "Pole0404Security",
};

constexpr std::string_view NameOf(Notification n) {
    const int i = static_cast<int>(n);
    // A value cast from a number outside the enum gives "?" instead of reading past the table.
    return i >= 0 && i < Count ? Names[static_cast<std::size_t>(i)] : std::string_view("?");
}

constexpr std::optional<Notification> FromName(std::string_view name) {
    for (int i = 0; i < Count; ++i)
        if (Names[static_cast<std::size_t>(i)] == name) return static_cast<Notification>(i);
    // Only an exact, case-sensitive match counts, so the "?" from NameOf does not convert back.
    return std::nullopt;
}

constexpr NotificationType TypeOf(Notification n) {
    return static_cast<int>(n) < WarningCount ? NotificationType::Warning : NotificationType::Emergency;
}

// A pole's security number (region number x 100 + the pole's number 0 to 4) as its notification.
constexpr std::optional<Notification> FromSecurityNumber(int id) {
    const int region = id / 100, pole = id % 100;
    // The pole check matters because 105 would otherwise run on into the next region's block and
    // come out as Pole0200Security.
    if (id < 0 || region < 1 || region > 4 || pole >= SecurityPerRegion) return std::nullopt;
    // For 203, region 2 and pole 3 give 15 + 5 + 3 = 23, which is Pole0203Security.
    return static_cast<Notification>(FirstSecurity + SecurityPerRegion * (region - 1) + pole);
}

// The fire notification of region 1 to 4.
constexpr std::optional<Notification> FireOf(int region) {
    if (region < 1 || region > 4) return std::nullopt;
    // Region 3 gives 11 + 3 - 1 = 13, FireInRegion03.
    return static_cast<Notification>(FirstFire + region - 1);
}

}  // namespace Notifications
