#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace zt {
class Transform;
}
class TrainStation;
class UIPayoutPopUp;

// The train line: the stations that have joined it, in the order they joined, and the journey from one
// to the next: the train pays, waits, slides out of its station, travels, slides into the next station
// and charges there.
class TrainAnimationTriggers : public zt::Component {
public:
    enum class Phase { Standing, Paying, Leaving, Travelling, Entering, Arriving };

    static constexpr float WaitBeforeLeaveSeconds = 3;
    static constexpr float SlideSeconds = 1;     // out of a station and into the next one
    static constexpr float SlideDistance = 10;  // along the train's up direction

    UIPayoutPopUp* PopUpMoney = nullptr;
    float LeaveEnterAnimationSeconds = 0.5f;  // the wait after arriving
    zt::Transform* _train = nullptr;          // the moving train
    std::array<TrainStation*, 4> Stations{};  // in region order
    // The stations that have joined, in joining order; each is taken for its own region.
    std::vector<TrainStation*> ActiveStations;
    std::vector<int> AvailableStations;  // their StationIDs, in the same order
    int CurrentStation = 0;              // index into ActiveStations: where the train is or is heading

    Phase CurrentPhase() const { return _phase; }
    // The game time at which the present phase began.
    double PhaseStart() const { return _phaseStart; }
    // The station the train is at or heading to; null before any station joined.
    TrainStation* CurrentTrainStation() const;

    // Station `stationIndex` (a region index) joins the end of the line; a second request changes nothing.
    void UnlockNewStation(int stationIndex);
    // The charge is full: the journey to the next station begins.
    void LeaveStation() { PayUp(); }
    void PayUp();
    void GoNextStation();

    void Awake() override;

private:
    zt::Routine Journey();
    zt::Routine Slide(zt::Vec3 to);
    zt::Vec3 Up() const;

    zt::Vec3 _fixedTrainLocalPosition{};
    void SetPhase(Phase phase);
    Phase _phase = Phase::Standing;
    double _phaseStart = 0;
    zt::RoutineId _journey = 0;
};
