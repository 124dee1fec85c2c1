/*
 * Carries the train along the line in one coroutine. PayUp banks the charge and starts Journey,
 * which steps through the phases, releases the old station, advances CurrentStation and hangs the
 * train under the next station. Departure and arrival go through Train::RestraintTrainCanvas; the
 * arrival starts a new charge, and when that is full the train comes back here through
 * LeaveStation.
 */
#include "boost/TrainAnimationTriggers.h"

#include <algorithm>
#include <cmath>

#include "boost/Train.h"
#include "boost/TrainStation.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "ui/UIPayoutPopUp.h"

void TrainAnimationTriggers::SetPhase(Phase phase) {
    _phase = phase;
    _phaseStart = zt::Time::time();
}

void TrainAnimationTriggers::Awake() {
    if (_train) _fixedTrainLocalPosition = _train->localPosition;
}

TrainStation* TrainAnimationTriggers::CurrentTrainStation() const {
    if (CurrentStation < 0 || CurrentStation >= static_cast<int>(ActiveStations.size())) return nullptr;
    return ActiveStations[CurrentStation];
}

void TrainAnimationTriggers::UnlockNewStation(int stationIndex) {
    if (stationIndex < 0 || stationIndex >= static_cast<int>(Stations.size()) || !Stations[stationIndex]) return;
    TrainStation* station = Stations[stationIndex];
    // GoNextStation counts AvailableStations while CurrentTrainStation indexes ActiveStations, so
    // both lists must grow together and in the same order.
    if (std::find(ActiveStations.begin(), ActiveStations.end(), station) == ActiveStations.end())
        ActiveStations.push_back(station);
    if (std::find(AvailableStations.begin(), AvailableStations.end(), stationIndex) == AvailableStations.end())
        AvailableStations.push_back(stationIndex);
}

void TrainAnimationTriggers::PayUp() {
    Train* train = Train::instance.get();
    if (!train) return;
    train->PayUp();
    if (PopUpMoney) PopUpMoney->Show(train->CurrentIncome);
    // A journey still running is stopped first, so that two never move the train at once.
    StopCoroutine(_journey);
    _journey = StartCoroutine(Journey());
}

void TrainAnimationTriggers::GoNextStation() {
    // With three stations 0, 1, 2 lead to 1, 2, 0; a lone station leads back to itself.
    CurrentStation = CurrentStation + 1 < static_cast<int>(AvailableStations.size()) ? CurrentStation + 1 : 0;
}

zt::Vec3 TrainAnimationTriggers::Up() const {
    const float radians = (_train ? _train->eulerAngles().z : 0) * 3.14159265358979f / 180;
    // An angle of 0 gives (0, 1) and 90 degrees gives (-1, 0).
    return {-std::sin(radians), std::cos(radians), 0};
}

// The caller must have checked _train. Elapsed seconds serve as the fraction: at 0.25 s the train
// is a quarter of the way.
zt::Routine TrainAnimationTriggers::Slide(zt::Vec3 to) {
    const zt::Vec3 from = _train->localPosition;
    for (float v = 0; v < 1; v += zt::Time::deltaTime()) {
        const float t = std::clamp(v, 0.f, 1.f);
        const zt::Vec3 at = from + (to - from) * t;
        _train->localPosition = {at.x, at.y, 0};
        co_await zt::NextFrame{};
    }
}

zt::Routine TrainAnimationTriggers::Journey() {
    Train* train = Train::instance.get();
    SetPhase(Phase::Paying);
    co_await zt::WaitForSeconds{WaitBeforeLeaveSeconds};
    train = Train::instance.get();
    if (!train) co_return;
    // Must come before GoNextStation, while CurrentTrainStation still names the station being
    // left.
    train->RestraintTrainCanvas(false, CurrentTrainStation());
    train->SetFill(0);

    if (_train) {
        SetPhase(Phase::Leaving);
        const zt::Vec3 out = _train->localPosition + Up() * SlideDistance;
        auto slide = Slide(out);
        while (slide.Resume()) co_await zt::NextFrame{};
    }
    GoNextStation();

    SetPhase(Phase::Travelling);
    TrainStation* next = CurrentTrainStation();
    if (_train && next) {
        // Local positions are relative to the parent, so the train changes station first and is
        // then placed SlideDistance away from its resting point, ready to slide in.
        _train->SetParent(&next->transform(), true);
        _train->localPosition = _fixedTrainLocalPosition + Up() * SlideDistance;
    }
    // From here ChargeStopped looks at the destination's substation.
    train->CurrentStation = next;
    co_await zt::WaitForSeconds{train->JourneyTime};

    if (_train) {
        SetPhase(Phase::Entering);
        auto slide = Slide(_fixedTrainLocalPosition);
        while (slide.Resume()) co_await zt::NextFrame{};
    }

    SetPhase(Phase::Arriving);
    co_await zt::WaitForSeconds{LeaveEnterAnimationSeconds};
    SetPhase(Phase::Standing);
    if ((train = Train::instance.get())) train->RestraintTrainCanvas(true, CurrentTrainStation());
}
