#pragma once
#include <limits>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zt {
class Button;
class GameObject;
class Text;
}  // namespace zt
class UIHudLayout;
class UIProgressBars;

// The heads-up display: the money strip and its two buttons, the upgrade and laboratory panels (never
// both open), the loading, away and revive screens, and the gate on the power plant's upgrades.
class UIManager : public zt::Component {
public:
    static inline zt::Handle<UIManager> instance;

    // The pictures an upgrade button takes for its states, handed to a car station or the train when
    // its unlock button turns into an upgrade button.
    struct SpriteState {
        std::string highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
    };

    UIProgressBars* uiProgressBars = nullptr;
    UIHudLayout* HudLayout = nullptr;  // where the upgrade panel stands: over the view or beside it
    zt::GameObject* LoadingScreen = nullptr;
    zt::GameObject* AwayScreen = nullptr;
    zt::Text* AwayTimeText = nullptr;
    zt::GameObject* UpgradePanel = nullptr;
    zt::GameObject* LabratoryPanel = nullptr;
    zt::GameObject* RevivePanel = nullptr;
    zt::Text* UICurrentTotal = nullptr;
    zt::GameObject* UpgradeBtn = nullptr;
    zt::GameObject* LabratoryBtn = nullptr;
    // The first two follow the money (the panel's button and the notification's).
    std::vector<zt::Button*> PowerPlantUpgradeButtons;
    zt::GameObject* PowerPlantUIPlaceHolder = nullptr;
    bool CanUpgradePowerPlant = true;
    bool PowerPlantActiveInHeirachy = true;
    SpriteState UpgradeButtonSpriteState;
    std::string UpgradeBtnSprite;

    bool PanelsOpen() const { return _panelsOpen; }
    // Arms the close-on-outside-touch watcher while a panel is open.
    void SetPanelsOpen(bool value);

    void ActivateHUD();
    void Restart();
    void OpenCloseUpgradePanel();
    void RestraintUpgradeTutorial(bool active);
    void OpenCloseLabratoryPanel();
    void CloseAllPanels();
    // The player chose a region to look at: what stands over the view closes, the laboratory and the
    // settings, and the upgrade panel where it covers the view (a tall or square screen); on a wide
    // screen it stands beside the region on view and stays open.
    void CloseWhatCoversTheView();
    void CloseLabratoryPanel();
    void InitLoadScreen();
    void InitializeAfterLoad();
    void CloseAwayScreen();
    void OpenUpRevivePanel(double MoneyNeeded);
    void UpdateProgBar();
    void DisableUpgradeButtons();
    void EnableUpgradeButtons();
    void ConstraintProduction(bool active);
    // The money, abbreviated, in the HUD's money text; an amount already shown is not written again.
    void ShowMoney(double amount);
    // A bought building's unlock button becomes its upgrade button: caption and pictures.
    void MakeUpgradeButton(zt::Button* button) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool AnyRegionOnFire() const;

    bool _panelsOpen = false;
    // The amount the money text shows: a price taken from the restore's replay credit leaves the money
    // unchanged, and the text is not written again for it.
    double _shownMoney = std::numeric_limits<double>::quiet_NaN();
};
