#include "notifications/NotificationEvents.h"

#include "boost/CarStation.h"
#include "boost/Train.h"
#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "notifications/NotificationPool.h"
#include "platform/Input.h"
#include "platform/SingleInstance.h"
#include "platform/Time.h"
#include "ui/UIManager.h"

namespace {
void Raise(Notification n) {
    if (auto* pool = NotificationPool::instance.get()) pool->CreateNotification(n);
}
double Money() {
    Bank* bank = Bank::instance.get();
    return bank ? bank->CurrentTotal() : 0;
}
}  // namespace

void NotificationEvents::Awake() { zt::BecomeSingleInstance(instance, this); }

void NotificationEvents::Start() { Bank::OnRecieveIncome.Add(this, &NotificationEvents::UpgradeEventsNotificationCall); }

void NotificationEvents::OnDestroy() {
    Bank::OnRecieveIncome.Remove(this, &NotificationEvents::UpgradeEventsNotificationCall);
}

void NotificationEvents::Update() {
    const bool touched = zt::Input::touchCount() > 0 || zt::Input::GetMouseButton(0);
    TimeSinceLastTouch = touched ? 0 : TimeSinceLastTouch + zt::Time::deltaTime();
}

// Each "affordable" here agrees with the purchase behind the notification's panel: equal money buys a
// car station or the train, while the power plant's buttons need strictly more than the price, so its
// notification waits for that too instead of opening a panel whose button is off.
void NotificationEvents::UpgradeEventsNotificationCall() {
    if (!enabled() || !Idle()) return;
    const double money = Money();
    auto* plant = ElectricityManagement::instance.get();
    auto* ui = UIManager::instance.get();
    if (plant && ui && plant->CurrentUpgradeLevel < ElectricityManagement::MaxLevel && money > plant->NextUpgradeCost &&
        ui->CanUpgradePowerPlant && ui->PowerPlantActiveInHeirachy)
        Raise(Notification::PowerPlant);
    if (Train* train = Train::instance.get(); train && !train->Unlocked() && Affords(money, train->UnlockCost))
        Raise(Notification::TrainUnlock);
    for (std::size_t i = 0; i < CarStations.size(); ++i) {
        CarStation* station = CarStations[i];
        const Substation* region = Substations[i];
        if (!station || !region || !region->Unlocked()) continue;
        const auto n = static_cast<Notification>(static_cast<int>(Notification::CarStation01Unlock) + static_cast<int>(i));
        if (Affords(money, station->NextPrice())) Raise(n);
    }
}

// The first game's tutorials teach the train themselves: like every other upgrade notification this one
// waits for the notifications to be switched on.
void NotificationEvents::CallTrainNotification() {
    Train* train = Train::instance.get();
    if (!enabled() || !train || !train->Unlocked() || !Idle()) return;
    if (Affords(Money(), train->NextUpgradeCost)) Raise(Notification::TrainUpgrade);
}

void NotificationEvents::CallFireNotification(int RegionID) {
    if (auto n = Notifications::FireOf(RegionID)) Raise(*n);
}
