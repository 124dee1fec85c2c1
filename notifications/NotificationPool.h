#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "notifications/Notification.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace zt {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Transform;
}  // namespace zt
class NotificationIcon;
class UIHudLayout;

// The notification icons over the world: one holder per Notification value, made with the scene and
// only shown, hidden and moved while playing. Every frame it also sets the HUD's status lamps from what
// burns and what is shown.
class NotificationPool : public zt::Component {
public:
    static inline zt::Handle<NotificationPool> instance;

    std::vector<NotificationIcon*> _notificationsIcons;
    std::vector<zt::Image*> IconsImages;
    std::vector<zt::ParticleSystem*> Effects;
    zt::Vec3 NotificationsOffScreenPosition{0, -250, 0};
    // For each region index, the spot on its switch button where an emergency of that region waits.
    std::array<zt::RectTransform*, 4> RegionButtonsNotificationPlace{};
    // Pixels between an off-screen arrow and the edges of the view.
    float ArrowMargin = 10;
    // The HUD's layout, the only thing that places the region switches: while it has not laid out again
    // and no switch was shown or hidden, they stand where they stood. Without it they are measured at
    // every call.
    const UIHudLayout* HudLayout = nullptr;
    std::vector<zt::Transform*> WarningNotifications;
    std::vector<zt::Transform*> EmergencyNotifications;

    // Builds the lists from the holders (the pool's children, in Notification order) and hides them all.
    void initialize();
    // Shows the icon unless it or its target's panel is shown already.
    void CreateNotification(::Notification notification);
    // A pole's security number 100 to 104, 200 to 204, 300 to 304 or 400 to 404.
    void SecurityNotification(int securityNotificationID, bool active);
    void FindSecurityNotification(::Notification notification, bool active);
    // After the view moved to another region: every shown icon finds its place again.
    void SetCorrectPositionForIcons();
    // Allows (true) or forbids (false) every icon's picture while a target's panel is open.
    void ConstraintIcons(bool ActiveImage);
    void DisablePowerPlantNotifications();
    void DisableFireNotifications(int fireIndex);
    void CloseAllPanels();

    NotificationIcon* Icon(::Notification notification) const;
    bool Shown(::Notification notification) const;
    zt::RectTransform* SwitchSpot(int region) const;
    // The part of the screen, in pixels, that the off-screen arrows keep to: all of it less the margin,
    // below the region switches (right of them where they stand in a column).
    zt::Rect ArrowArea() const;
    // The region switches on screen, in pixels; only those that can be pressed now, when asked.
    std::vector<zt::Rect> SwitchRects(bool usableOnly = false) const;
    // Whether the switches stand in a column down the left edge (a wide screen) rather than in a row.
    bool SwitchesInColumn() const;
    // The switches' state in a form to compare: while it stays the same, SwitchRects and
    // SwitchesInColumn give what they gave.
    struct SwitchesState {
        std::uint64_t measure = 0;  // moves each time the switches are measured again
        unsigned usable = 0;        // one bit for each shown switch that can be pressed
        bool operator==(const SwitchesState&) const = default;
    };
    SwitchesState Switches() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool _initialized = false;
    // The region switches shown, measured once for the screen, the switches shown and the HUD's layout.
    struct Switch {
        zt::Rect rect;
        const zt::Button* press = nullptr;
    };
    struct SwitchesKey {
        int width = 0, height = 0;
        std::uint64_t layout = 0;
        unsigned shown = 0;  // one bit for each switch shown
        bool operator==(const SwitchesKey&) const = default;
    };
    const std::vector<Switch>& ShownSwitches() const;
    mutable std::vector<Switch> _switches;
    mutable SwitchesKey _switchesKey;
    mutable bool _switchesMeasured = false;
    mutable std::uint64_t _measures = 0;
    // Whether an emergency's or a warning's icon is shown, as of a version of the hierarchy.
    std::uint64_t _shownAt = 0;
    bool _emergencyShown = false, _warningShown = false;
    // The arrow area of this frame: every icon parked off-screen asks for it every frame.
    struct AreaKey {
        std::int64_t frame = -1;
        int width = 0, height = 0;
        std::uint64_t hierarchy = 0;
        bool operator==(const AreaKey&) const = default;
    };
    mutable AreaKey _areaKey;
    mutable zt::Rect _area{};
};
