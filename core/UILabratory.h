#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zt {
class Button;
class Image;
class Text;
}  // namespace zt
class Labratory;

// The laboratory panel: buys offline minutes and time jumps, and shows how close the power plant is to
// each invention.
class UILabratory : public zt::Component {
public:
    static inline zt::Handle<UILabratory> instance;

    zt::Text* TEXT_OfflineModeCost = nullptr;
    zt::Text* TEXT_TimeTravelCost = nullptr;
    zt::Text* TEXT_OfflineModeProductionNeeded = nullptr;
    zt::Text* TEXT_TimeTravelProductionNeeded = nullptr;
    zt::Button* BTN_TimeTravel = nullptr;
    zt::Button* BTN_OfflineModeEarnings = nullptr;
    zt::Text* TEXT_OfflineTimeLimit = nullptr;
    Labratory* Lab__ = nullptr;
    zt::Image* FillImage_OfflineMode = nullptr;
    zt::Image* FillImage_TimeTravel = nullptr;
    // Tells the player when a time jump could not be saved and was called off.
    zt::Text* TEXT_TimeTravelMessage = nullptr;

    // Seconds each offline-earnings purchase adds to the offline limit.
    static constexpr float OfflineSecondsPerPurchase = 180;
    static constexpr const char* MinutesSuffix = " mins";
    static constexpr const char* SaveFailedMessage = "The game could not be saved, so the time jump was called off. Nothing was charged.";

    bool LabsPanelOpen() const { return _labsPanelOpen; }
    void SetLabsPanelOpen(bool value);

    void OfflineEarningsBtn();
    void TimeTravelBtn();
    void TimeTravelBtnOnLoad();
    // Whether a time jump may be bought now: never in a first game, which keeps no save, and only once
    // while the jump's reload is on its way.
    bool CanTimeTravel() const;
    // The cost and limit texts from the present levels.
    void RefreshTexts();

    void Awake() override;
    void Start() override;

private:
    Labratory* Lab();
    bool TimeTravelPrice(double& price);
    void AdvanceTimeTravelLevel();

    bool _labsPanelOpen = false;
    bool _timeJumpUnderway = false;
};
