/*
 * Flashes a building's lamp and dresses its cables when the power boost raises its events.
 * GetInCircuit subscribes the handlers and OnDestroy removes them. TakeCables finds the building's
 * shared cable list from the ID, at Start or later if CablesVFX was not there yet. The flash
 * changes On and the lamp's sprite, and OnWillRender carries On over to the glow.
 */
#include "ui/UISelectionLamp.h"

#include "boost/PowerBoostManager.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "effects/CablesVFX.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "ui/UIControlRoom.h"

void UISelectionLamp::Awake() {
    if (!LampRenderer)
        if (auto* lamp = gameObject().FindDescendant("Lamp")) LampRenderer = lamp->GetComponent<zt::SpriteRenderer>();
    if (!Effects) Effects = gameObject().FindDescendant("Effects");
    if (Effects) Effects->SetActive(false);
}

// Hiding stops a running flash; the lamp is left unlit and free to flash again.
void UISelectionLamp::OnDisable() {
    // A stopped flash never reaches its own last line, so without this Blink would refuse from
    // then on.
    _blinking = false;
    Light(false);
    RestraintEffect(false);  // no frame drawn will put it out now
}

void UISelectionLamp::OnWillRender() {
    if (Effects && Effects->activeSelf() != On) RestraintEffect(On);
}

void UISelectionLamp::OnDestroy() {
    // These three pairs must match the ones in GetInCircuit, or an event could call a destroyed
    // lamp.
    PowerBoostManager::HavingExtraPower.Remove(this, &UISelectionLamp::Blink);
    PowerBoostManager::ExtraPowerTriggered.Remove(this, &UISelectionLamp::ApplyVFXonCables);
    PowerBoostManager::ExtraPowerOut.Remove(this, &UISelectionLamp::DisableVFXonCables);
}

void UISelectionLamp::Start() { TakeCables(); }

int UISelectionLamp::Region() const {
    // "R3T" gives 2, while "R5C" and an empty ID give -1. The length is tested first, so the
    // characters read after it exist.
    if (ID.size() != 3 || ID[0] != 'R' || ID[1] < '1' || ID[1] > '4' || (ID[2] != 'C' && ID[2] != 'T')) return -1;
    return ID[1] - '1';
}

char UISelectionLamp::Building() const { return Region() < 0 ? 0 : ID[2]; }

void UISelectionLamp::TakeCables() {
    if (_tookCables) return;
    CablesVFX* vfx = CablesVFX::instance.get();
    const int r = Region();
    // Returns without setting _tookCables, so that a later call can try again.
    if (!vfx || r < 0) return;
    // Marks the list as taken, because a second pass would pop another cable off the station's
    // shared list.
    _tookCables = true;
    if (Building() == 'C') {
        MyCables = &vfx->R_C[r];
        return;
    }
    MyCables = &vfx->R_T[r];
    // The station's own cable is the last of the region's; it is in the list only while the train is in.
    if (!MyCables->empty()) {
        MyTrainCable = MyCables->back();
        MyCables->pop_back();
    }
}

void UISelectionLamp::GetInCircuit() {
    // Subscribing twice would run each handler twice per event.
    if (_inCircuit) return;
    _inCircuit = true;
    PowerBoostManager::HavingExtraPower.Add(this, &UISelectionLamp::Blink);
    PowerBoostManager::ExtraPowerTriggered.Add(this, &UISelectionLamp::ApplyVFXonCables);
    PowerBoostManager::ExtraPowerOut.Add(this, &UISelectionLamp::DisableVFXonCables);
}

// The boost speeds the buildings of the region on view: only their cables glow with it.
void UISelectionLamp::ApplyVFXonCables() {
    TakeCables();
    CablesVFX* vfx = CablesVFX::instance.get();
    UIControlRoom* room = UIControlRoom::instance.get();
    // Without a control room the region is not checked and the cables are dressed.
    if (!vfx || !MyCables || (room && room->CurrentActiveRegion() != Region())) return;
    vfx->ApplyVFX(*MyCables);
    // Remembers that this lamp applied the look, so that DisableVFXonCables restores it even if
    // another region is on view by then, and leaves undressed cables alone.
    _dressed = true;
}

void UISelectionLamp::DisableVFXonCables() {
    CablesVFX* vfx = CablesVFX::instance.get();
    if (!vfx || !MyCables || !_dressed) return;
    _dressed = false;
    // Stays false when the region's substation cannot be found, so the cables then get their
    // normal look.
    bool onFire = false;
    if (SubstationsControl* control = SubstationsControl::instance.get())
        if (Region() < static_cast<int>(control->Substations.size()) && control->Substations[Region()])
            onFire = control->Substations[Region()]->OnFire;
    vfx->DisableVFX(*MyCables, onFire);
}

void UISelectionLamp::Blink() {
    if (_blinking || !canBlink) return;
    StartCoroutine(BlinkSequence());
}

void UISelectionLamp::FixTrainCable(bool add) {
    TakeCables();
    if (CablesVFX* vfx = CablesVFX::instance.get(); vfx && MyCables && MyTrainCable)
        vfx->AddRemoveTrainCable(*MyCables, add, MyTrainCable);
    // Set even when no cable was found. Only Blink reads it, so a flash already running is not cut
    // short when the train leaves.
    canBlink = add;
}

void UISelectionLamp::RestraintEffect(bool on) {
    if (Effects) Effects->SetActive(on);
}

void UISelectionLamp::Light(bool on) {
    On = on;
    if (LampRenderer) LampRenderer->sprite = on ? SelectedLamp : OffLamp;
}

// Lit for 0.4 s, dark for 0.2 s, lit for 0.2 s: about 0.8 s in all, during which further Blink
// calls are ignored.
zt::Routine UISelectionLamp::BlinkSequence() {
    _blinking = true;
    Light(true);
    co_await zt::WaitForSeconds{0.4f};
    Light(false);
    co_await zt::WaitForSeconds{0.2f};
    Light(true);
    co_await zt::WaitForSeconds{0.2f};
    Light(false);
    _blinking = false;
}
