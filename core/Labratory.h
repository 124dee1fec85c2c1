#pragma once
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

// The laboratory's two inventions, each offered once the power plant produces enough: a longer offline
// limit and the ten-minute time jump.
class Labratory : public zt::Component {
public:
    static inline zt::Handle<Labratory> instance;

    bool AvailableOfflineModeEarning = false;
    bool AvailableTimeTravel = false;
    int CurrentOfflineModeEarningLevel = 0;  // 0 to the table's length; the index of the next price
    int CurrentTimeTravelLevel = 0;
    std::vector<double> OfflineEarningsMoneyToBuy;
    std::vector<double> TimeTravelMoneyToBuy;
    double BaseProductionForOfflineModeEarning = 0;
    double BaseProductionForTimeTravel = 0;

    // The saved level replays at most this many offline-earnings purchases, so the table holds four.
    static constexpr int MaxOfflineModeEarningLevel = 4;

    // The price of the next purchase of each invention; none once the last price has been paid (the
    // restore may also replay more levels than a table holds).
    std::optional<double> NextOfflineModeEarningPrice() const;
    std::optional<double> NextTimeTravelPrice() const;

    void UnlockInventionOfflineModeEarning();
    void UnlockInventionTimeTravel();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
