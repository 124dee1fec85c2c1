#pragma once
#include <string>

#include "platform/Component.h"

// The end of a portal animation: when the animator on this object leaves the watched state, the object
// is hidden, so a portal shows only while it opens or closes.
class PortalEndEvent : public zt::Component {
public:
    std::string State = "Portal";

    // Called with the name of each state the animator leaves.
    void OnStateExit(const std::string& state);

    void Awake() override;
};
