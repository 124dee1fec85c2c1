/*
 * Keeps the base and boosted production levels and turns the gap between them into events,
 * billboard text and ambience. Taps and decay steps change only the numbers and the billboard;
 * Update compares the levels each frame and announces a boost's start or end, so those events
 * follow at an Update, not at the tap itself.
 */
#include "boost/PowerBoostManager.h"

#include "core/StringKeys.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/SingleInstance.h"
#include "tutorials/TutorialFlow.h"
#include "ui/UIManagementBillboard.h"

namespace {
void RefreshProductionBillboard() {
    if (auto* billboard = UIManagementBillboard::instance.get()) billboard->UpgradeProductionText();
}
void Show(zt::GameObject* object) {
    if (object) object->SetActive(true);
}
}  // namespace

void PowerBoostManager::Awake() {
    // A component that does not become the single instance leaves before the clearing, which would
    // drop the subscribers of the one in place.
    if (!zt::BecomeSingleInstance(instance, this)) return;
    // The lists outlive a reload of the scene; the new scene's subscribers attach afresh.
    HavingExtraPower.Clear();
    ExtraPowerTriggered.Clear();
    ExtraPowerOut.Clear();
}

void PowerBoostManager::BoostInPowerplant() {
    _wholeExtraProduction *= BoostFactor;
    RefreshProductionBillboard();
}

bool PowerBoostManager::HinderInPowerPlant() {
    _wholeExtraProduction /= BoostFactor;
    bool above = true;
    // The base may have grown during the boost. With base 100 a tap gives 108; a building of 50
    // makes that 158 over 150, and the next step's 146.3 is raised to 150.
    if (_baseExtra > _wholeExtraProduction) {
        _wholeExtraProduction = _baseExtra;
        above = false;
    }
    RefreshProductionBillboard();
    return above;
}

void PowerBoostManager::AddToBaseExtra(float extra) {
    _wholeExtraProduction += static_cast<double>(extra);
    _baseExtra += static_cast<double>(extra);
}

void PowerBoostManager::BoostDropDown() { _wholeExtraProduction = _baseExtra; }

double PowerBoostManager::GetLerpPowerHandleLerpValue() const {
    // Guards the division. The result has no upper cap: eleven times the base gives 1.1.
    if (_baseExtra <= 0) return 0.1;
    return _wholeExtraProduction / _baseExtra / 10;
}

void PowerBoostManager::SetFirstBoostableInGame(bool value) {
    if (!value) return;
    Show(PowerTapHandleObject);
    Show(PowerTapBaseObject);
    Show(UIPowerTapObject);
    if (zt::Preferences::GetInt(StringKeys::TUTORIAL_PASSED_POWER_HANDLE) != 0) return;
    if (auto* flow = TutorialFlow::instance.get())
        flow->StartCoroutine(flow->TryToStartNext(TutorialName::BoostButton, false));
}

void PowerBoostManager::SetExtraPowerInCircuit(bool value) {
    _extraPowerInCircuit = value;
    if (value)
        ExtraPowerTriggered.Raise();
    else
        ExtraPowerOut.Raise();
}

void PowerBoostManager::Update() {
    const bool boosted = _wholeExtraProduction > _baseExtra;
    if (boosted) HavingExtraPower.Raise();
    if (boosted != _extraPowerInCircuit) SetExtraPowerInCircuit(boosted);
    // The wind and the hum swell with the boost: nothing at the base, fullest at ten times the base.
    zt::Audio::SetAmbience(static_cast<float>((GetLerpPowerHandleLerpValue() - 0.1) / 0.9));
}
