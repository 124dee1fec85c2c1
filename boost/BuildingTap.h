#pragma once
#include "boost/BoostTap.h"

class IBoostable;

// A tap area on a boostable building: a tap raises the boost and speeds that building up. Only a
// building of the active region's circuit answers, since the boost loads the active region's cables.
class BuildingTap : public BoostTap {
public:
    IBoostable* BoostableParent = nullptr;  // found at creation on this object or above it

    void OnTap();

    void Awake() override;
    void Update() override;
};
