#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"

// Closes the open panel when the player touches the screen outside every element of the interface;
// the HUD manager enables it only while a panel is open.
class UIClosePanels : public zt::Component {
public:
    static inline zt::Handle<UIClosePanels> instance;

    void Awake() override;
    void Update() override;
};
