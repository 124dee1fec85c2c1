#pragma once
#include <array>
#include <string>

#include "scene/Balance.h"

namespace zt {
class GameObject;
class Transform;
}  // namespace zt
class Cables;
class CarStation;
class NotificationEvents;
class OfflineManager;
class PlayerData;
class RegionVoltammeter;
class Robbery;
class SubPole;
class Substation;
class Train;
class TrainStation;
class UIControlRoom;
class UILoading;
class UISpriteChanger;
class Voltammeter;

// "01" to "04": how the objects of region n are numbered.
inline std::string RegionNumber(int n) {
    std::string number = std::to_string(n);
    if (number.size() < 2) number.insert(0, 1, '0');
    return number;
}

// A region of the world as built, for the builders that link the HUD and the save to it.
struct RegionParts {
    zt::GameObject& region;  // "Region0N"; the region's cable meter goes on it
    RegionVoltammeter& load;
    Substation& substation;  // on "Substation 0N"
    zt::Transform& billboardAnchor;  // the substation's billboard sprite, which its income text follows
    CarStation& carStation;  // "CarStation 0N"
    TrainStation& trainStation;  // "TrainStation 0N"
};

// What BuildWorld made that the other builders link to.
struct WorldParts {
    UIControlRoom& controlRoom;
    UISpriteChanger& spriteChanger;
    UILoading& loading;
    NotificationEvents& notifications;
    OfflineManager& offline;
    PlayerData& record;
    zt::Transform& firstView;  // "CM Region 01", where a first game's camera glides back to
    zt::GameObject& plant;  // "Power Plant"
    Train& train;
    Robbery& thieves;
    Cables& cables;
    std::array<RegionParts, Balance::Regions> regions;
};

// The security poles of each region, in their order (scene/Thieves.cpp).
using SecurityPoles = std::array<std::array<SubPole*, Balance::PolesPerRegion>, Balance::Regions>;

// The cable meters of the four regions, on the region objects.
using CableMeters = std::array<Voltammeter*, Balance::Regions>;
