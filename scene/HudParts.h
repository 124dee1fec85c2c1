#pragma once

#include <array>

#include "scene/Balance.h"

namespace zt {
class Button;
class GameObject;
}  // namespace zt
class UIManager;
class UIUpgrade;

// The pop-ups that the notification icons open (scene/NotificationPopUps.cpp).
struct NotificationPanels {
    zt::GameObject* plant = nullptr;
    zt::GameObject* train = nullptr;
    std::array<zt::GameObject*, Balance::Regions> carStations{};
    std::array<zt::GameObject*, Balance::Regions> fires{};
};

// What BuildHud made that the builders after it link to.
struct HudParts {
    UIManager& ui;
    UIUpgrade& upgrade;
    zt::GameObject& loadingScreen;  // "LoadingScreen"
    zt::GameObject& hud;            // "HUD", the layer of the HUD and its panels
    zt::GameObject& billboards;     // the layer under it, whose billboards follow the world
    std::array<zt::Button*, Balance::Regions> regionSwitches;  // "SwitchBTN_Region01" to "04"
    NotificationPanels notificationPanels;
};
