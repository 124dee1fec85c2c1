/*
 * Holds the index of the active region and brings what depends on it into line. A switch click is
 * matched by object name and goes through SwitchRegion, which clears the view and then calls
 * SetCurrentActiveRegion to update the looks, cameras, progress bar, circuit, power handle and
 * icons. Fire flags are kept for all four regions, but the power handle sees just the active
 * one's.
 */
#include "ui/UIControlRoom.h"

#include "boost/ElectricCircuit.h"
#include "boost/UIPowerTap.h"
#include "notifications/NotificationPool.h"
#include "platform/Button.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "platform/Text.h"
#include "platform/VirtualCamera.h"
#include "ui/UIManager.h"
#include "ui/UIProgressBars.h"

namespace {
zt::GameObject* BulbEffectOf(zt::Image* bulb) {
    // The search starts at the bulb's parent, so each bulb needs a parent of its own to find its
    // own glow.
    zt::Transform* parent = bulb ? bulb->transform().parent() : nullptr;
    return parent ? parent->gameObject().FindDescendant("BulbEffect") : nullptr;
}

void Look(zt::Image* image, const std::string& sprite) {
    // An empty sprite name leaves the image as it looks now.
    if (image && !sprite.empty()) image->sprite = sprite;
}

void MoveText(zt::Image* switchImage, zt::Vec2 at) {
    if (!switchImage) return;
    if (auto* text = switchImage->gameObject().GetComponentInChildren<zt::Text>(true))
        if (auto* rt = text->gameObject().GetComponent<zt::RectTransform>()) rt->anchoredPosition = at;
}
}  // namespace

void UIControlRoom::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    controlDictionary = {{"SwitchBTN_Region01", 0}, {"SwitchBTN_Region02", 1}, {"SwitchBTN_Region03", 2},
                         {"SwitchBTN_Region04", 3}};
    RegionsOnFire = {};
}

void UIControlRoom::SetCurrentActiveRegion(int value) {
    if (value < 0 || value > 3) return;
    // The index is stored before the calls below, since ControlPowerHandleBaseOnFire reads it to
    // pick the fire flag.
    _currentActiveRegion = value;
    ++_regionChoices;
    ActivateNewRegion(value);
    if (uIProgressBars) uIProgressBars->ChangeBarToRegion(value);
    if (auto* circuit = ElectricCircuit::instance.get()) circuit->ChangeInCircuit();
    ControlPowerHandleBaseOnFire();
    if (auto* pool = NotificationPool::instance.get()) pool->SetCorrectPositionForIcons();
}

void UIControlRoom::SwitchRegion(int value) {
    if (value < 0 || value > 3) return;
    if (auto* pool = NotificationPool::instance.get()) pool->CloseAllPanels();
    if (auto* hud = UIManager::instance.get()) hud->CloseWhatCoversTheView();
    SetCurrentActiveRegion(value);
}

void UIControlRoom::ActivateNewRegion(int r) {
    // Everything is switched off first and then region r on, so the previous region need not be
    // known. The index is not checked here and must be 0 to 3.
    for (zt::Image* bulb : Bulbs) {
        Look(bulb, BulbOFF);
        if (auto* glow = BulbEffectOf(bulb)) glow->SetActive(false);
    }
    for (zt::Image* s : Switches) {
        Look(s, SwitchOFF);
        MoveText(s, OFFanchordText);
    }
    Look(Switches[r], SwitchON);
    MoveText(Switches[r], ONanchordText);
    Look(Bulbs[r], BulbON);
    if (auto* glow = BulbEffectOf(Bulbs[r])) glow->SetActive(true);
    for (zt::VirtualCamera* camera : regionsVirtualCameras)
        if (camera) camera->Priority = IdleRegionCameraPriority;
    // The active camera's 10 beats the others' 0 but stays below the zoomed-out view's 20.
    if (auto* camera = regionsVirtualCameras[r]) camera->Priority = ActiveRegionCameraPriority;
}

void UIControlRoom::OnSwitchButtonClicked() {
    auto* events = zt::EventSystem::current.get();
    zt::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (!selected) return;
    // The object's name is the key, so a switch renamed in the scene must be renamed in
    // controlDictionary too, or its click does nothing.
    auto found = controlDictionary.find(selected->name);
    if (found != controlDictionary.end()) SwitchRegion(found->second);
}

void UIControlRoom::GetFireData(int RegionOnFireID, bool OnFire) {
    if (RegionOnFireID < 0 || RegionOnFireID > 3) return;
    RegionsOnFire[RegionOnFireID] = OnFire;
    // The flag may belong to the active region, so the handle is brought up to date at once.
    ControlPowerHandleBaseOnFire();
}

void UIControlRoom::ControlPowerHandleBaseOnFire() {
    if (_uiPowerTap) _uiPowerTap->CurrentRegionOnFire = RegionsOnFire[_currentActiveRegion];
}

bool UIControlRoom::RegionCanBeUnlocked() const {
    for (const zt::Button* button : RegionsButtons) {
        // One interactable button under a visible parent is enough for a yes.
        if (!button || !button->interactable()) continue;
        const zt::Transform* parent = button->transform().parent();
        if (parent && parent->gameObject().activeInHierarchy()) return true;
    }
    return false;
}
