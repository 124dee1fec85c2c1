#pragma once
#include <vector>

#include "boost/ChargedBuilding.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace zt {
class GameObject;
}
class NotificationIcon;
class TrainAnimationTriggers;
class TrainStation;

// The electric train that runs through the stations of the bought regions: bought once and upgraded
// like a car station, it charges while it stands in a station, pays when full, and travels on to the
// next station of the line.
class Train : public ChargedBuilding {
public:
    static inline zt::Handle<Train> instance;
    // Raised once, when the train is bought.
    static inline zt::Event OnTrainUnlocked;

    zt::GameObject* TrainCanvas = nullptr;  // its display, shown while it stands in a station
    zt::GameObject* Notification = nullptr;
    std::vector<zt::GameObject*> TrainNotificationIcon;  // the holders of its notifications, hidden as it leaves
    NotificationIcon* TraiNotificationIcon = nullptr;   // its upgrade's icon, which takes the station's region
    float JourneyTime = 10;  // seconds between two stations
    float incomeMultiplier = 1;
    TrainStation* CurrentStation = nullptr;  // the station it last entered
    TrainAnimationTriggers* AnimationTriggers = nullptr;
    TrainStation* FirstTrainStation = nullptr;  // where it stands when it is bought

    void OnUnlock() override;
    void UpdateUpgradePanel() override;
    // The income of a completed charge goes into the bank. Once paid, the charge is spent: it is saved as
    // an empty bar until the next one starts.
    void PayUp() override;
    bool ChargePaid() const { return _chargePaid; }
    // The charge a save records.
    float SavedFill() const { return _chargePaid ? 0.f : Fill(); }
    void MoveToNextDestination();
    // The train arrives in (true) or leaves (false) the station.
    void RestraintTrainCanvas(bool active, TrainStation* station);

    void Awake() override;

protected:
    double IncomeAt(int level) const override { return BaseIncome * level * incomeMultiplier; }
    bool ChargeStopped() const override;
    void ChargeFull() override { MoveToNextDestination(); }

private:
    bool _chargePaid = false;
};
