/*
 * Switches the HUD's panels and screens on and off, writes the money text and keeps the flags that
 * tell whether the power plant may be upgraded. Opening the upgrade panel hides the laboratory
 * panel and the other way round, while SetPanelsOpen keeps the panels-open flag and the
 * UIClosePanels watcher in step. Awake claims the instance and sets up the progress bars; Start
 * then ties UpdateProgBar to the plant's upgrade event, and OnDestroy unties it.
 */
#include "ui/UIManager.h"

#include "core/GameManager.h"
#include "core/StringKeys.h"
#include "core/UILabratory.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "hazards/DisableReviveButton.h"
#include "hazards/ReviveManager.h"
#include "notifications/NotificationPool.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "platform/Text.h"
#include "tutorials/TutorialFlow.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIButtonsController.h"
#include "ui/UIClosePanels.h"
#include "ui/UIHudLayout.h"
#include "ui/UIProgressBars.h"
#include "ui/UISettings.h"

namespace {
// The caption of a bought building's button.
constexpr const char* UpgradeCaption = "UPGRADE";
// What a progress bar advances by with every power plant upgrade.
constexpr float ProgressPerUpgrade = 0.01f;

// Asks for the whole hierarchy, so a panel under a hidden parent counts as closed and a toggle
// opens it.
bool Shown(const zt::GameObject* o) { return o && o->activeInHierarchy(); }
void Show(zt::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
void SetInteractable(zt::GameObject* o, bool value) {
    if (!o) return;
    if (auto* b = o->GetComponent<zt::Button>()) b->SetInteractable(value);
}
void RemovePowerPlantNotifications() {
    if (auto* pool = NotificationPool::instance.get()) pool->DisablePowerPlantNotifications();
}
}  // namespace

void UIManager::ShowMoney(double amount) {
    // _shownMoney starts as NaN, which equals nothing, so the first amount is written even when it
    // is 0.
    if (!UICurrentTotal || amount == _shownMoney) return;
    UICurrentTotal->text = AbbrevationUtility::AbbreviateNumber(amount);
    _shownMoney = amount;
}

void UIManager::Awake() {
    // An object that fails to become the instance leaves its flags and progress bars alone.
    if (!zt::BecomeSingleInstance(instance, this)) return;
    CanUpgradePowerPlant = true;
    PowerPlantActiveInHeirachy = true;
    if (uiProgressBars) uiProgressBars->Init();
}

void UIManager::Start() { ElectricityManagement::UpgradeEvent.Add(this, &UIManager::UpdateProgBar); }

// Must name the same object and method as Start, or the event would keep a callback to a destroyed
// HUD.
void UIManager::OnDestroy() { ElectricityManagement::UpgradeEvent.Remove(this, &UIManager::UpdateProgBar); }

void UIManager::SetPanelsOpen(bool value) {
    _panelsOpen = value;
    if (auto* watcher = UIClosePanels::instance.get()) watcher->SetEnabled(value);
}

void UIManager::ActivateHUD() {
    SetInteractable(UpgradeBtn, true);
    SetInteractable(LabratoryBtn, true);
}

void UIManager::Restart() { zt::SceneManager::LoadScene("GameScene"); }

void UIManager::OpenCloseUpgradePanel() {
    if (Shown(UpgradePanel)) {
        SetPanelsOpen(false);
        Show(UpgradePanel, false);
        return;
    }
    Show(UpgradePanel, true);
    Show(LabratoryPanel, false);
    SetPanelsOpen(true);
}

// Touches neither _panelsOpen nor the watcher: a panel shown this way does not arm the close on an
// outside touch.
void UIManager::RestraintUpgradeTutorial(bool active) { Show(UpgradePanel, active); }

void UIManager::OpenCloseLabratoryPanel() {
    if (Shown(LabratoryPanel)) {
        CloseLabratoryPanel();
        return;
    }
    Show(LabratoryPanel, true);
    Show(UpgradePanel, false);
    if (auto* lab = UILabratory::instance.get()) lab->SetLabsPanelOpen(true);
    SetPanelsOpen(true);
}

// Also the pop-ups that a notification opened, which bring the other icons back as they go.
void UIManager::CloseAllPanels() {
    // The upgrade panel needs no SetPanelsOpen(false) of its own, because CloseLabratoryPanel
    // makes that call. It runs even when the laboratory is hidden, so this path too can start the
    // tutorial waiting there.
    Show(UpgradePanel, false);
    CloseLabratoryPanel();
    if (auto* settings = UISettings::instance.get()) settings->Close();
    if (auto* pool = NotificationPool::instance.get()) pool->CloseAllPanels();
}

void UIManager::CloseWhatCoversTheView() {
    // Called only for a laboratory on view: CloseLabratoryPanel also disarms the watcher, which an
    // upgrade panel left open beside the view still needs.
    if (Shown(LabratoryPanel)) CloseLabratoryPanel();
    if (auto* settings = UISettings::instance.get()) settings->Close();
    // Without a HudLayout the upgrade panel counts as covering the view and is closed.
    const bool beside = HudLayout && HudLayout->CurrentShape() == UIHudLayout::Shape::Wide;
    if (!beside && Shown(UpgradePanel)) {
        Show(UpgradePanel, false);
        SetPanelsOpen(false);
    }
}

void UIManager::CloseLabratoryPanel() {
    if (auto* lab = UILabratory::instance.get()) lab->SetLabsPanelOpen(false);
    SetPanelsOpen(false);
    Show(LabratoryPanel, false);
    // The rest runs only while FIRST_GAME is stored as 1; otherwise closing the laboratory ends
    // here.
    if (zt::Preferences::GetInt(StringKeys::FIRST_GAME) != 1) return;
    auto* flow = TutorialFlow::instance.get();
    if (!flow || !flow->OnVoltammeterTutorial) return;
    // Cleared before the tutorial starts, so that closing the laboratory again does not start it a
    // second time.
    flow->OnVoltammeterTutorial = false;
    flow->StartTutorial(TutorialName::Voltammeter, true);
}

void UIManager::InitLoadScreen() { Show(LoadingScreen, true); }

// The away screen takes the loading screen's place before GameManager hears that loading has
// finished.
void UIManager::InitializeAfterLoad() {
    Show(LoadingScreen, false);
    Show(AwayScreen, true);
    if (auto* game = GameManager::instance.get()) game->SetLoadingFinished(true);
}

void UIManager::CloseAwayScreen() { Show(AwayScreen, false); }

void UIManager::OpenUpRevivePanel(double) {
    Show(RevivePanel, true);
    if (auto* revive = ReviveManager::instance.get())
        for (auto* disabler : revive->Disablers)
            if (disabler) disabler->gameObject().SetActive(false);
}

void UIManager::UpdateProgBar() {
    // Each upgrade event adds 0.01, so a hundred of them bring the whole amount to about 1.
    if (uiProgressBars) uiProgressBars->AddToWholeAmount(ProgressPerUpgrade);
}

void UIManager::DisableUpgradeButtons() {
    for (auto* b : PowerPlantUpgradeButtons)
        if (b) b->SetInteractable(false);
    // The buttons and the flag close together, and the plant's notifications go too, so that none
    // still offers an upgrade the gate refuses.
    CanUpgradePowerPlant = false;
    RemovePowerPlantNotifications();
}

// The gate opens; the buttons that follow the money then show at once whether it pays the upgrade.
void UIManager::EnableUpgradeButtons() {
    for (auto* b : PowerPlantUpgradeButtons)
        if (b) b->SetInteractable(true);
    CanUpgradePowerPlant = true;
    if (auto* buttons = UIButtonsController::instance.get()) buttons->FixProductionButtons();
}

// Buying a region while another one burns brings the power plant's area back, but the plant may not
// grow before the repair.
void UIManager::ConstraintProduction(bool active) {
    Show(PowerPlantUIPlaceHolder, active);
    PowerPlantActiveInHeirachy = active;
    // The flag needs both conditions: with active true and a region burning, the area is shown but
    // the flag stays false. With active false the regions are not even looked at.
    CanUpgradePowerPlant = active && !AnyRegionOnFire();
    if (!active) RemovePowerPlantNotifications();
}

bool UIManager::AnyRegionOnFire() const {
    // Without a SubstationsControl no region counts as burning, and empty slots in its list are
    // skipped.
    if (auto* control = SubstationsControl::instance.get())
        for (const Substation* s : control->Substations)
            if (s && s->OnFire) return true;
    return false;
}

void UIManager::MakeUpgradeButton(zt::Button* button) const {
    if (!button) return;
    if (auto* label = button->label()) label->text = UpgradeCaption;
    // An empty UpgradeBtnSprite keeps the button's present picture, while the pressed and disabled
    // sprites below are replaced in either case.
    if (button->targetGraphic && !UpgradeBtnSprite.empty()) button->targetGraphic->sprite = UpgradeBtnSprite;
    button->pressedSprite = UpgradeButtonSpriteState.pressedSprite;
    button->disabledSprite = UpgradeButtonSpriteState.disabledSprite;
}
