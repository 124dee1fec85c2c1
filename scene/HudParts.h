#pragma once

namespace zt {
class GameObject;
}  // namespace zt
class UIManager;
class UIUpgrade;

// What BuildHud made that the builders after it link to.
struct HudParts {
    UIManager& ui;
    UIUpgrade& upgrade;
    zt::GameObject& loadingScreen;  // "LoadingScreen"
    zt::GameObject& billboards;  // the layer of the interface that floats over the world, under the HUD
};
