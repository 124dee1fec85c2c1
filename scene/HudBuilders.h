#pragma once
#include <array>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "scene/HudParts.h"
#include "scene/WorldParts.h"

namespace zt {
class Button;
}  // namespace zt
class UIManagementBillboard;
class UIManager;
class UIProgressBars;
class UIUpgrade;

// The panels and strips of the HUD, one file each; BuildHud (scene/Hud.cpp) puts them together in the
// order they are drawn.

// scene/Billboards.cpp: the texts that float over the plant and the substations.
void BuildBillboards(zt::Scene& scene, zt::GameObject& layer, UIManagementBillboard& billboard, const WorldParts& world);

// scene/TopStrip.cpp: the money strip with the panel buttons, the region progress bars, and the region
// switches, in region order (the upgrade panel takes those of regions 2 to 4).
// Returns the strip, which the settings panel puts its gear in.
zt::GameObject& BuildTopStrip(zt::Scene& scene, zt::GameObject& hud, UIManager& ui);
UIProgressBars& BuildProgressBars(zt::Scene& scene, zt::GameObject& hud);
std::array<zt::Button*, Balance::Regions> BuildRegionSwitches(zt::Scene& scene, zt::GameObject& hud);

// scene/UpgradeSheet.cpp: the upgrade panel, its tabs and its three pages (scene/UpgradePages.cpp).
UIUpgrade& BuildUpgradeSheet(zt::Scene& scene, zt::GameObject& hud, UIManager& ui, const WorldParts& world);
void BuildProductionPage(zt::Scene& scene, zt::GameObject& page, UIManager& ui, UIUpgrade& upgrade, const WorldParts& world);
void BuildDistributionPage(zt::Scene& scene, zt::GameObject& page, UIUpgrade& upgrade, const WorldParts& world);
void BuildConsumptionPage(zt::Scene& scene, zt::GameObject& page, UIUpgrade& upgrade, const WorldParts& world);

// scene/NotificationPopUps.cpp: the pop-ups that hold a copy of a purchase; the notification icons open them.
NotificationPanels BuildNotificationPopUps(zt::Scene& scene, zt::GameObject& hud, UIManager& ui, UIUpgrade& upgrade,
                             UIManagementBillboard& billboard, const WorldParts& world);

// scene/Laboratory.cpp: the laboratory panel and its two inventions.
void BuildLaboratory(zt::Scene& scene, zt::GameObject& hud, UIManager& ui);

// scene/SettingsPanel.cpp: the settings panel, and the gear in the money strip that opens it.
void BuildSettingsPanel(zt::Scene& scene, zt::GameObject& hud, zt::GameObject& strip);

// scene/Screens.cpp: the loading, away and revive screens; returns the loading screen.
zt::GameObject& BuildScreens(zt::Scene& scene, zt::GameObject& hud, UIManager& ui, const WorldParts& world);
