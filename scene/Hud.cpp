#include "core/Labratory.h"
#include "scene/Balance.h"
#include "scene/Builders.h"
#include "scene/HudBuilders.h"
#include "scene/UiKit.h"
#include "ui/UIButtonsController.h"
#include "ui/UIClosePanels.h"
#include "ui/UIControlRoom.h"
#include "ui/UIHudLayout.h"
#include "ui/UIKeyboardFocus.h"
#include "ui/UIProgressBars.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "ui/UIManagementBillboard.h"
#include "ui/UIManager.h"
#include "ui/UIUpgrade.h"

using namespace UiKit;
using zt::GameObject;
using zt::Scene;

namespace {
// The laboratory's prices and the production at which each invention opens.
void BuildLaboratoryState(GameObject& hud) {
    auto& lab = hud.AddComponent<Labratory>();
    lab.OfflineEarningsMoneyToBuy.assign(Balance::OfflineEarningsMoneyToBuy.begin(), Balance::OfflineEarningsMoneyToBuy.end());
    lab.TimeTravelMoneyToBuy.assign(Balance::TimeTravelMoneyToBuy.begin(), Balance::TimeTravelMoneyToBuy.end());
    lab.BaseProductionForOfflineModeEarning = Balance::BaseProductionForOfflineModeEarning;
    lab.BaseProductionForTimeTravel = Balance::BaseProductionForTimeTravel;
}
}  // namespace

HudParts BuildHud(Scene& scene, GameObject& canvas, const WorldParts& world, const CableMeters& meters) {
    // Billboards first: every panel and screen is drawn over them.
    auto& billboardLayer = Node(scene, "Billboards", canvas);
    Fill(billboardLayer);
    auto& hud = Node(scene, "HUD", canvas);
    Fill(hud);
    auto& ui = hud.AddComponent<UIManager>();
    auto& billboard = hud.AddComponent<UIManagementBillboard>();
    hud.AddComponent<UIButtonsController>();
    hud.AddComponent<UIClosePanels>().SetEnabled(false);
    BuildLaboratoryState(hud);

    BuildBillboards(scene, billboardLayer, billboard, world);
    GameObject& strip = BuildTopStrip(scene, hud, ui);
    auto& bars = BuildProgressBars(scene, hud);
    ui.uiProgressBars = &bars;
    world.controlRoom.uIProgressBars = &bars;

    auto switches = BuildRegionSwitches(scene, hud);
    UIUpgrade& upgrade = BuildUpgradeSheet(scene, hud, ui, world);
    upgrade.Voltammeters = meters;
    upgrade.SwitchControlls = {switches[1], switches[2], switches[3]};
    const NotificationPanels panels = BuildNotificationPopUps(scene, hud, ui, upgrade, billboard, world);
    BuildLaboratory(scene, hud, ui);
    BuildSettingsPanel(scene, hud, strip);
    GameObject& loadingScreen = BuildScreens(scene, hud, ui, world);

    hud.AddComponent<UIKeyboardFocus>();
    auto& layout = hud.AddComponent<UIHudLayout>();
    ui.HudLayout = &layout;
    layout.TopStrip = &strip;
    layout.ProgressBars = &bars.gameObject();
    layout.RegionSwitches = &switches[0]->transform().parent()->gameObject();
    layout.UpgradePanel = ui.UpgradePanel;
    layout.PanelSize = Rect(*ui.UpgradePanel).sizeDelta;
    layout.StripWidth = Rect(strip).sizeDelta.x;
    layout.BarsWidth = Rect(bars.gameObject()).sizeDelta.x;
    layout.StripHeight = TopStripHeight;
    layout.BarsHeight = ProgressBarsHeight;
    layout.SwitchesHeight = MinTouch;
    return {ui, upgrade, loadingScreen, hud, billboardLayer, switches, panels};
}
