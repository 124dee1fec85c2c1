#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

class NotificationIcon;
namespace zt {
class GameObject;
}

// Sits on a panel that a notification click opens, and closes it at the first press outside the panel,
// bringing the other icons back. Every button on the panel works: a press on the panel is its own.
class UICloseNotification : public zt::Component {
public:
    bool PowerPlantNotif = false;       // the power plant's panel keeps its own place
    zt::GameObject* Button = nullptr;   // the panel's first button, taken at creation
    // The icon whose click opened the panel: where the panel stands beside its target (a screen wider
    // than tall), it keeps there for every drawn frame while the view moves under it.
    NotificationIcon* OpenedBy = nullptr;

    void Awake() override;
    void Update() override;
    void OnWillRender() override;
    // Whether the screen point lies on the panel or anything on it.
    bool PressIsOnPanel(zt::Vec2 screenPoint) const;
};
