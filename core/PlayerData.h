#pragma once
#include <array>
#include <vector>

#include "core/Data.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace zt {
class GameObject;
}
class AbstractRobbable;
class CarStation;
class Substation;
class Voltammeter;

// Links the restore and the save to the live game: builds the save record from it, and rebuilds a saved
// game by replaying the purchases through the player's own operations, crediting what was earned while
// the game was closed.
class PlayerData : public zt::Component {
public:
    static inline zt::Handle<PlayerData> instance;

    // One car-station charge cycle and one train charge cycle, in seconds of offline time.
    static constexpr float CarStationCycleSeconds = 30;
    static constexpr float TrainCycleSeconds = 120;

    std::array<CarStation*, 4> CarStations{};
    std::array<Voltammeter*, 4> Voltammeters{};
    std::array<Substation*, 4> Substations{};
    // Every building that can be secured, in the fixed order of SecurityUpgrades in the save record;
    // the order must never change between versions.
    std::vector<AbstractRobbable*> RobbableBuildings;
    std::vector<bool> CurrentSecurityUpgrades;
    // The security rows of the upgrade panel, in the order of RobbableBuildings.
    std::vector<zt::GameObject*> UISecurityUpgrades;

    Data GetData();
    // Replays the record in its fixed order and credits `dividedTotalOfflineSeconds` of offline
    // earnings; the record is expected to be clamped to the scene (see Limits).
    void SetData(const Data& data, float dividedTotalOfflineSeconds);
    void LoadCarStations(int upLevel, bool onFire, float OfflineSeconds, int index, float SavedfillAmount);

    // The largest levels this scene can replay, for clamping a loaded record.
    Data::Limits Limits() const;

    void Awake() override;

private:
    double _specialBuildingsEarnings = 0;
    float _carStationsFiller = 0;
};
