#pragma once
#include <array>

#include "core/Data.h"
#include "platform/Component.h"
#include "platform/Handle.h"

class CarStation;
class Substation;
class Voltammeter;

// Gathers the save record from the live game.
class PlayerData : public zt::Component {
public:
    static inline zt::Handle<PlayerData> instance;

    std::array<CarStation*, 4> CarStations{};
    std::array<Voltammeter*, 4> Voltammeters{};
    std::array<Substation*, 4> Substations{};

    Data GetData() const;

    void Awake() override;
};
