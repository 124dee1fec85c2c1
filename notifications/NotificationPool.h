#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zt {
class GameObject;
class Image;
}  // namespace zt

// The notification icons over the world: which may show, and the power plant's upgrade notices.
class NotificationPool : public zt::Component {
public:
    static inline zt::Handle<NotificationPool> instance;

    std::vector<zt::Image*> IconsImages;
    // The holders of the power plant's upgrade notifications.
    std::vector<zt::GameObject*> PowerPlantNotifications;

    // Allows (true) or forbids (false) every icon to show.
    void ConstraintIcons(bool ActiveImage);
    void DisablePowerPlantNotifications();

    void Awake() override;
};
