#pragma once
#include <string>

#include "platform/AnalyticsService.h"
#include "platform/Component.h"
#include "platform/Handle.h"

// Names and sends the progression events: a stage (the highest region bought) of a loop of the game.
class AnalyticsTracker : public zt::Component {
public:
    static constexpr const char* LOOP = "loop";

    int LoopNum = 0;
    static inline zt::Handle<AnalyticsTracker> Instance;

    void TrackStartStage(int stage);
    void TrackCompleteStage(int stage);
    void TrackFailStage(int stage);
    void IncreaseLoop();
    // "Level_" + stage + "loop" + loop counter: Level_1loop0 for the first stage of the first loop.
    std::string ProgressionName(int stage) const;

    void Awake() override;

private:
    void Send(zt::ProgressionStatus status, int stage);
};
