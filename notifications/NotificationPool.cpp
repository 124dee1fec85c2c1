/*
 * Builds lists from the pool's child holders once, then answers each request by switching those
 * holders on and off. Requests look an icon up by its Notification value, activate its holder and
 * let the icon place itself, so until initialize has filled the lists they find nothing and do
 * nothing. The region switches are measured into a cache shared by the arrow area and the icons'
 * own placing. Every frame the shown holders and the burning substations are reduced to one lamp
 * colour, the worst state winning.
 */
#include "notifications/NotificationPool.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "notifications/NotificationIcon.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/SingleInstance.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "ui/UIHUDLamps.h"
#include "ui/UIHudLayout.h"

// Has to run before initialize: it empties the two holder lists, and Start does not refill them
// once _initialized is set. When BecomeSingleInstance refuses this pool, nothing here is touched.
void NotificationPool::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    NotificationsOffScreenPosition = {0, -250, 0};
    WarningNotifications.clear();
    EmergencyNotifications.clear();
}

void NotificationPool::Start() {
    // The guard keeps an earlier direct call to initialize from being repeated, which would hide
    // icons shown since.
    if (!_initialized) initialize();
}

void NotificationPool::initialize() {
    _initialized = true;
    _shownAt = 0;
    _notificationsIcons.clear();
    IconsImages.clear();
    WarningNotifications.clear();
    EmergencyNotifications.clear();
    // Child order carries meaning: the first WarningCount children become warnings and the rest
    // emergencies, so reordering them in the scene changes the lamp colours.
    const int count = transform().childCount();
    for (int i = 0; i < count; ++i) {
        zt::Transform* holder = transform().GetChild(i);
        zt::GameObject& g = holder->gameObject();
        // A holder without an icon adds nothing here, so a place in this list need not match the
        // child index; Icon goes by the Notification value instead.
        if (auto* icon = g.GetComponentInChildren<NotificationIcon>(true)) _notificationsIcons.push_back(icon);
        g.SetActive(false);
        if (auto* rect = g.GetComponent<zt::RectTransform>()) {
            // With both anchors in the parent's lower left corner, the default off-screen position
            // (0, -250) lies 250 units below its bottom edge.
            rect->anchorMin = rect->anchorMax = {0, 0};
            rect->anchoredPosition = NotificationsOffScreenPosition.xy();
        }
        if (auto* image = g.GetComponentInChildren<zt::Image>(true)) IconsImages.push_back(image);
        if (auto* effect = g.GetComponent<zt::ParticleSystem>()) Effects.push_back(effect);
        (i < Notifications::WarningCount ? WarningNotifications : EmergencyNotifications).push_back(holder);
    }
}

NotificationIcon* NotificationPool::Icon(::Notification notification) const {
    for (NotificationIcon* icon : _notificationsIcons)
        if (icon && icon->Notification == notification) return icon;
    return nullptr;
}

bool NotificationPool::Shown(::Notification notification) const {
    const NotificationIcon* icon = Icon(notification);
    return icon && icon->Parent && icon->Parent->gameObject().activeInHierarchy();
}

// The power plant's region of -1 gives null like any index outside 0 to 3. An entry that was not
// set is null too, so callers check the result.
zt::RectTransform* NotificationPool::SwitchSpot(int region) const {
    return region >= 0 && region < static_cast<int>(RegionButtonsNotificationPlace.size())
               ? RegionButtonsNotificationPlace[static_cast<std::size_t>(region)]
               : nullptr;
}

// Hidden switches are skipped, so a place in the list is not a region index. The reference is to
// the cache itself, which the next measuring overwrites.
const std::vector<NotificationPool::Switch>& NotificationPool::ShownSwitches() const {
    SwitchesKey key{zt::Screen::width(), zt::Screen::height(), HudLayout ? HudLayout->LayoutCount() : 0, 0};
    // The button is the parent of its spot. With regions 0 and 2 shown, the bits give 1 + 4 = 5.
    for (std::size_t i = 0; i < RegionButtonsNotificationPlace.size(); ++i) {
        const zt::RectTransform* spot = RegionButtonsNotificationPlace[i];
        const zt::Transform* button = spot ? spot->transform().parent() : nullptr;
        if (button && button->gameObject().activeInHierarchy()) key.shown |= 1u << i;
    }
    // Without a HudLayout nothing tells when the switches moved, so the cache is not reused then.
    if (HudLayout && _switchesMeasured && key == _switchesKey) return _switches;
    _switches.clear();
    for (const zt::RectTransform* spot : RegionButtonsNotificationPlace) {
        const zt::Transform* button = spot ? spot->transform().parent() : nullptr;
        const auto* rect = button ? button->gameObject().GetComponent<zt::RectTransform>() : nullptr;
        if (!rect || !button->gameObject().activeInHierarchy()) continue;
        _switches.push_back({rect->ScreenRect(), button->gameObject().GetComponent<zt::Button>()});
    }
    _switchesKey = key;
    _switchesMeasured = true;
    // Raised even if the new rectangles equal the old, so a SwitchesState taken earlier no longer
    // compares equal.
    ++_measures;
    return _switches;
}

NotificationPool::SwitchesState NotificationPool::Switches() const {
    SwitchesState state;
    // Asked before _measures is read, because this call may raise it.
    const std::vector<Switch>& switches = ShownSwitches();
    state.measure = _measures;
    // Bits count places in the shown list, not regions: with regions 0 and 2 shown and only region
    // 2 pressable, usable is 2.
    for (std::size_t i = 0; i < switches.size(); ++i)
        if (switches[i].press && switches[i].press->interactable()) state.usable |= 1u << i;
    return state;
}

std::vector<zt::Rect> NotificationPool::SwitchRects(bool usableOnly) const {
    std::vector<zt::Rect> out;
    for (const Switch& s : ShownSwitches()) {
        // Whether a switch can be pressed changes without a new layout: it is asked every time.
        if (usableOnly && !(s.press && s.press->interactable())) continue;
        out.push_back(s.rect);
    }
    return out;
}

// Compares the first two shown switches. At a height of 100, y values of 800 and 690 differ by
// 110, more than 50, so they form a column; equal y values form a row.
bool NotificationPool::SwitchesInColumn() const {
    const std::vector<Switch>& switches = ShownSwitches();
    return switches.size() > 1 && std::fabs(switches[0].rect.y - switches[1].rect.y) > switches[0].rect.h / 2;
}

zt::Rect NotificationPool::ArrowArea() const {
    // Worked out once a frame, and again if the screen or the hierarchy changes within it.
    const AreaKey key{zt::Time::frameCount(), zt::Screen::width(), zt::Screen::height(), zt::GameObject::hierarchyVersion()};
    if (key == _areaKey) return _area;
    const float w = static_cast<float>(zt::Screen::width()), h = static_cast<float>(zt::Screen::height());
    // Under the region switches when they make a row across the top; right of them when they stand in
    // a column down the left edge (a wide screen), under the first of them.
    const std::vector<Switch>& switches = ShownSwitches();
    float top = h - ArrowMargin, left = ArrowMargin;
    const bool column = SwitchesInColumn();
    for (const Switch& s : switches) {
        const zt::Rect& r = s.rect;
        if (column) {
            // With a margin of 10 and a first switch at x 0, y 800, 120 wide and 100 high, left
            // becomes 130 and top 890.
            left = std::max(left, r.x + r.w + ArrowMargin);
            top = std::min(top, switches[0].rect.y + switches[0].rect.h - ArrowMargin);
        } else {
            top = std::min(top, r.y - ArrowMargin);
        }
    }
    // Under a row the zoom button stands below its left end: the arrows keep below it too.
    if (!column && HudLayout && HudLayout->ZoomButton && HudLayout->ZoomButton->activeInHierarchy())
        if (const auto* zoom = HudLayout->ZoomButton->GetComponent<zt::RectTransform>())
            top = std::min(top, zoom->ScreenRect().y - ArrowMargin);
    // On a 1080 by 1920 screen with a margin of 10, a row whose lower edge is at 1800 and no zoom
    // button, top is 1790 and the area is 1060 by 1780 from (10, 10). The clamps keep a tiny
    // screen from giving a negative size.
    _area = {left, ArrowMargin, std::max(0.f, w - left - ArrowMargin), std::max(0.f, top - ArrowMargin)};
    _areaKey = key;
    return _area;
}

void NotificationPool::CreateNotification(::Notification notification) {
    NotificationIcon* icon = Icon(notification);
    if (!icon || !icon->Parent) return;
    if (icon->Parent->gameObject().activeInHierarchy()) return;
    // A request made while the target's panel is open is dropped, not kept for later.
    if (icon->TargetCanvas && icon->TargetCanvas->activeInHierarchy()) return;
    // The holder is activated first, so SetOnClick places an icon that is already shown.
    icon->Parent->gameObject().SetActive(true);
    icon->SetOnClick();
}

void NotificationPool::SecurityNotification(int securityNotificationID, bool active) {
    if (auto notification = Notifications::FromSecurityNumber(securityNotificationID))
        FindSecurityNotification(*notification, active);
}

// Unlike CreateNotification, this does not look at the target's panel, so the icon is shown even
// while that is open.
void NotificationPool::FindSecurityNotification(::Notification notification, bool active) {
    NotificationIcon* icon = Icon(notification);
    if (!icon || !icon->Parent) return;
    zt::GameObject& holder = icon->Parent->gameObject();
    if (!active) {
        holder.SetActive(false);
        return;
    }
    if (holder.activeInHierarchy()) return;
    holder.SetActive(true);
    icon->SetOnClick();
}

void NotificationPool::SetCorrectPositionForIcons() {
    for (NotificationIcon* icon : _notificationsIcons)
        if (icon && icon->gameObject().activeInHierarchy()) icon->FindCorrectPosition();
}

// Only the components are switched, not the holders, so Shown and the lamps are unaffected. The
// arrows come last because ShowArrow depends on whether the picture is allowed.
void NotificationPool::ConstraintIcons(bool ActiveImage) {
    for (zt::Image* image : IconsImages)
        if (image) image->SetEnabled(ActiveImage);
    for (zt::ParticleSystem* effect : Effects)
        if (effect) effect->SetEnabled(ActiveImage);
    // The arrows of icons parked off-screen go and come back with the pictures.
    for (NotificationIcon* icon : _notificationsIcons)
        if (icon && icon->isActiveAndEnabled()) icon->ShowArrow();
}

void NotificationPool::DisablePowerPlantNotifications() {
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(false);
}

void NotificationPool::DisableFireNotifications(int fireIndex) {
    if (fireIndex < 1 || fireIndex > 4) return;
    // Fires 1 to 4 map to children FirstFire to FirstFire + 3.
    const int child = fireIndex + Notifications::FirstFire - 1;
    if (child < transform().childCount()) transform().GetChild(child)->gameObject().SetActive(false);
}

void NotificationPool::CloseAllPanels() {
    for (NotificationIcon* icon : _notificationsIcons)
        if (icon && icon->TargetCanvas) icon->TargetCanvas->SetActive(false);
    // Pictures forbidden while a panel was open are allowed again.
    ConstraintIcons(true);
}

// Red while anything burns or an emergency is shown, yellow while only warnings are, green otherwise.
void NotificationPool::Update() {
    auto* lamps = UIHUDLamps::instance.get();
    if (!lamps) return;
    // Which icons are shown changes only with the hierarchy.
    if (_shownAt != zt::GameObject::hierarchyVersion()) {
        auto shown = [](const std::vector<zt::Transform*>& holders) {
            return std::any_of(holders.begin(), holders.end(),
                               [](const zt::Transform* t) { return t && t->gameObject().activeInHierarchy(); });
        };
        _emergencyShown = shown(EmergencyNotifications);
        _warningShown = shown(WarningNotifications);
        _shownAt = zt::GameObject::hierarchyVersion();
    }
    // Asked every frame, since a substation's OnFire flag can change without a new hierarchy
    // version.
    bool burning = false;
    if (auto* control = SubstationsControl::instance.get())
        burning = std::any_of(control->Substations.begin(), control->Substations.end(),
                              [](const Substation* s) { return s && s->OnFire; });
    if (burning || _emergencyShown)
        lamps->SetPlayerColorStatus(ColorStatus::Red);
    else if (_warningShown)
        lamps->SetPlayerColorStatus(ColorStatus::Yellow);
    else
        lamps->SetPlayerColorStatus(ColorStatus::Green);
}
