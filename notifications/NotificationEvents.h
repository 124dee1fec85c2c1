#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Handle.h"

class CarStation;
class Substation;

// Decides when to raise the notifications: at each income payment, once the player has left the screen
// alone for a while, the upgrades and purchases that have become affordable; the train's upgrade when it
// stops at a station; a burning region's fire. The first game keeps it switched off until its
// tutorials are over, and then nothing but fires is raised.
class NotificationEvents : public zt::Component {
public:
    static inline zt::Handle<NotificationEvents> instance;
    // The player counts as idle after this many seconds without a touch.
    static constexpr float IdleSeconds = 10;

    std::array<CarStation*, 4> CarStations{};
    std::array<Substation*, 4> Substations{};
    float TimeSinceLastTouch = 0;

    // The income check, at every payment into the bank.
    void UpgradeEventsNotificationCall();
    void CallTrainNotification();
    // Region 1 to 4; any other number does nothing.
    void CallFireNotification(int RegionID);

    bool Idle() const { return TimeSinceLastTouch > IdleSeconds; }

    // Whether the money pays for a price as the purchase that a notification leads to accepts it.
    static bool Affords(double money, double price) { return money >= price; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
