#pragma once
#include "platform/Component.h"

namespace zt {
class Button;
class Transform;
}  // namespace zt
class AbstractRobbable;

// One offer of security for a building, as a row of the upgrade panel or inside a notification.
class UISecurityNames : public zt::Component {
public:
    bool OnNotification = false;           // the copy inside a notification
    AbstractRobbable* Robbable = nullptr;  // the building this entry secures
    zt::Transform* NotificaitonParent = nullptr;
    float SecUpgradeMoney = 10000;

    // The entry's buy button: the first button among its children.
    zt::Button* BuyButton() const;
    // Buys the security: money equal to the price is enough. The bought entry's row goes, and so does
    // the upgrade panel's row of the same building when bought from a notification.
    void AssignSecureFunction();
    // The other entry that sells security for the same building, if any.
    UISecurityNames* FindDuplicateInUI() const;

    void Awake() override;

private:
    bool _bound = false;
};
