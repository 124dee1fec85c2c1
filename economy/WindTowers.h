#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zt {
class Transform;
}  // namespace zt
class WindRotor;

// The wind towers beside the power plant: each region's first lit house raises a small one, and its
// half-way mark turns the small ones into one more big tower. Their rotors spin faster under boost.
class WindTowers : public zt::Component {
public:
    static inline zt::Handle<WindTowers> instance;

    zt::Transform* SmallTowersParent = nullptr;
    zt::Transform* BigTowersParent = nullptr;
    std::vector<WindRotor*> SmallTowersRotors;  // of the shown towers
    std::vector<WindRotor*> BigTowersRotors;
    float extraSpeed = 1;

    static constexpr float MaxExtraSpeed = 2.7f;

    void AddSmallTower();
    void ChangeToBigTower();
    void SetWindTowersExtraSpeeds(float extraPower);

    int ActiveSmallTowersCount() const { return _activeSmallTowersCount; }
    int ActiveBigTowersCount() const { return _activeBigTowersCount; }

    void Awake() override;

private:
    void RebuildRotorLists();
    static void Show(std::vector<zt::Transform*>& towers, int index);

    std::vector<zt::Transform*> _smallTowers;
    std::vector<zt::Transform*> _bigTowers;
    int _activeSmallTowersCount = 0;
    int _activeBigTowersCount = 0;
};
