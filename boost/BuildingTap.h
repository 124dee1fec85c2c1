#pragma once
#include "boost/BoostTap.h"

class IBoostable;

// A tap area on a boostable building (a car station, a train station, the train): a tap raises the
// boost and speeds that building up. Only a building of the active region's circuit answers, since the
// boost loads the active region's cables.
class BuildingTap : public BoostTap {
public:
    IBoostable* BoostableParent = nullptr;  // found at creation on this object or above it
    // The building a tap acts on now: BoostableParent, or for the train the station it stands in.
    IBoostable* Target() const;

    void OnTap();

    void Awake() override;
    void Update() override;
};
