#pragma once
#include "boost/BoostTap.h"

namespace zt {
class Transform;
}
class WindTowers;

// The power handle: each tap multiplies the extra production by 1.08 and speeds up the active region's
// buildings; the handle swings with the size of the boost and drives the wind towers.
class UIPowerTap : public BoostTap {
public:
    static constexpr float RestAngle = 65;    // the angle with no extra production at all
    static constexpr float SwingAngle = 130;  // from +65 to -65 degrees at ten times the base

    bool CurrentRegionOnFire = false;  // taps are ignored while the active region's cables burn
    zt::Transform* _handle = nullptr;  // the lever that turns
    float zRotation = RestAngle;
    float currentLerpValue = 0;
    WindTowers* WindTowersController = nullptr;

    // One tap of the handle (its control, the power plant's area or the space bar).
    void OnUIBoostHandle();
    // Turns the handle and sets the wind towers' speed for the boost as it stands, when it has changed.
    void RotateHandle();

    void Update() override;

private:
    float _rotatedFor = -1;  // the boost's share the handle and the towers were last set for; none yet
};
