#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {
class Transform;
}

// Lays out a group of eight houses in three staggered rows of two, three and three, and gives them one
// look.
class HouseAllignment : public zt::Component {
public:
    std::vector<zt::Transform*> Houses;
    std::vector<zt::Transform*> FirstRowHouses;
    std::vector<zt::Transform*> SecondRowHouses;
    std::vector<zt::Transform*> ThirdRowHouses;
    int RegionHouseCounts = 0;
    float XoffSet = 1;
    float Yoffset = 1;
    zt::Color RandomColor{};
    zt::Vec3 SecondRowPosition{};
    zt::Vec3 ThirdRowPosition{};
    std::array<zt::Vec2, 8> HousesOffset{};

    static constexpr int HousesPlaced = 8;

    void Awake() override;
    void OnEnable() override;
};
