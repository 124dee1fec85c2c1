#include <array>
#include <functional>
#include <string>

#include "boost/CarStation.h"
#include "boost/Train.h"
#include "economy/ElectricityManagement.h"
#include "hazards/Voltammeter.h"
#include "platform/Button.h"
#include "scene/Balance.h"
#include "scene/HudBuilders.h"
#include "scene/UiKit.h"
#include "ui/UIExit.h"
#include "ui/UIManagementBillboard.h"
#include "ui/UIManager.h"
#include "ui/UIShortfall.h"
#include "ui/UIUpgrade.h"

using namespace UiKit;
using zt::GameObject;
using zt::Scene;

namespace {
using Handler = void (UIUpgrade::*)();

// The title keeps clear of the close button in the card's top right corner.
constexpr float PopUpTitleWidth = 600;

// Under a pop-up's purchase that the money does not reach yet, how much is still missing.
UIShortfall& PopUpShortfall(Scene& scene, GameObject& popUp, zt::Button& button, std::function<double()> price) {
    auto& shortfall = Shortfall(scene, popUp, button, std::move(price), {0.5f, 0}, {-240, 34});
    shortfall.ShortfallText->alignment = zt::TextAnchor::MiddleCenter;
    return shortfall;
}

// A hidden pop-up card with a title and a close button.
GameObject& PopUp(Scene& scene, GameObject& parent, const std::string& name, const std::string& title) {
    auto& popUp = Box(scene, name, parent, Sprites::Panel, Paper);
    Place(popUp, {0.5f, 0.5f}, {0, 0}, {860, 520});
    popUp.SetActive(false);
    auto& t = Label(scene, "Title", popUp, title, TitleFont, Ink, zt::TextAnchor::MiddleCenter, true);
    Place(t.gameObject(), {0.5f, 1}, {0, -80}, {PopUpTitleWidth, 90});
    auto& exitButton = MakeButton(scene, name + "Exit", popUp, GreyLook.sprite, GreyLook.tint, "", nullptr);
    auto& exit = exitButton.gameObject().AddComponent<UIExit>();
    exitButton.onClick.AddListener([&exit] { exit.OnExit(); });
    Place(exitButton.gameObject(), {1, 1}, {-70, -70}, {MinTouch + 12, MinTouch + 12});
    Fill(Box(scene, "Icon", exitButton.gameObject(), Sprites::IconClose, White), 26, 26, 26, 26);
    return popUp;
}

void Centre(Purchase p) { Place(p.button->gameObject(), {0.5f, 0}, {0, 130}, BuyButtonSize); }

GameObject& BuildCarStationPopUp(Scene& scene, GameObject& holder, UIUpgrade& upgrade, CarStation& station, int n) {
    const std::array<Handler, 4> buys = {&UIUpgrade::CarStation_01_Upgrade, &UIUpgrade::CarStation_02_Upgrade,
                                         &UIUpgrade::CarStation_03_Upgrade, &UIUpgrade::CarStation_04_Upgrade};
    const std::string nn = RegionNumber(n);
    auto& popUp = PopUp(scene, holder, "CarStation" + nn + "Notification", "Car charging, region " + std::to_string(n));
    auto buy = BuyButton(scene, "CarStation" + nn + "UpgradeBtn_Notif", "TEXT_CarStation" + nn + "_Notif", popUp, "BUY",
                         GreenLook, [u = &upgrade, f = buys[n - 1]] { (u->*f)(); });
    Centre(buy);
    PopUpShortfall(scene, popUp, *buy.button, [s = &station] { return s->NextPrice(); });
    upgrade.TEXT_CarStations_Notif[n - 1] = buy.cost;
    station.UpgradeBtn_Notif = buy.button;
    return popUp;
}

GameObject& BuildFirePopUp(Scene& scene, GameObject& holder, UIUpgrade& upgrade, int n) {
    const std::array<Handler, 4> repairs = {&UIUpgrade::Repair_Cables01, &UIUpgrade::Repair_Cables02,
                                            &UIUpgrade::Repair_Cables03, &UIUpgrade::Repair_Cables04};
    const std::array<zt::Button**, 4> repairFields = {
        &upgrade.Region01CablesPLUSrepair_Notif, &upgrade.Region02CablesPLUSrepair_Notif,
        &upgrade.Region03CablesPLUSrepair_Notif, &upgrade.Region04CablesPLUSrepair_Notif};
    const std::string nn = RegionNumber(n);
    auto& fire = PopUp(scene, holder, "Region" + nn + "FireNotification", "Cables on fire in region " + std::to_string(n));
    auto& cost = Label(scene, "TEXT_Voltammeter" + nn + "NotificationCost", fire, "", TitleFont, Red,
                       zt::TextAnchor::MiddleCenter, true);
    Place(cost.gameObject(), {0.5f, 0.5f}, {0, 40}, {600, 80});
    upgrade.TEXT_VoltammetersNotificationCost[n - 1] = &cost;
    auto& repair = MakeButton(scene, "Region" + nn + "CablesPLUSrepair_Notif", fire, RedLook.sprite, RedLook.tint, "",
                              [u = &upgrade, f = repairs[n - 1]] { (u->*f)(); }, false);
    Place(repair.gameObject(), {0.5f, 0}, {0, 130}, BuyButtonSize);
    PopUpShortfall(scene, fire, repair, [u = &upgrade, n] {
        const Voltammeter* v = u->Voltammeters[n - 1];
        if (!v || v->UpgradeNum < 0 || v->UpgradeNum >= static_cast<int>(v->UpgradeCosts.size())) return 0.0;
        return v->UpgradeCosts[v->UpgradeNum] + v->RepairCosts[v->UpgradeNum];
    });
    auto& caption = Label(scene, "TEXT_Voltammeter" + nn + "NotificationButtonText", repair.gameObject(),
                          "UPGRADE + REPAIR", SmallFont, White, zt::TextAnchor::MiddleCenter, true);
    Fill(caption.gameObject(), 10, 10, 10, 10);
    upgrade.TEXT_VoltammetersNotificationButtonText[n - 1] = &caption;
    *repairFields[n - 1] = &repair;
    return fire;
}
}  // namespace

NotificationPanels BuildNotificationPopUps(Scene& scene, GameObject& hud, UIManager& ui, UIUpgrade& upgrade,
                             UIManagementBillboard& billboard, const WorldParts& world) {
    auto& holder = Node(scene, "NotificationPopUps", hud);
    Fill(holder);

    auto& plant = PopUp(scene, holder, "PowerPlantNotification", "Upgrade the power plant");
    auto& level = Label(scene, "UIUpgradeNum_Notif", plant, "001", TitleFont, Muted);
    Place(level.gameObject(), {0.5f, 0.5f}, {0, 40}, {300, 80});
    billboard.UIUpgradeNum_Notif = &level;
    auto plantBuy = BuyButton(scene, "PowerPlantUpgradeBtn_Notif", "TEXT_PowerPlantNextCost_Notif", plant, "UPGRADE",
                              OrangeLook, [u = &upgrade] { u->PowerPlantUpgrade(); });
    Centre(plantBuy);
    PopUpShortfall(scene, plant, *plantBuy.button, [] {
        auto* p = ElectricityManagement::instance.get();
        return p && p->CurrentUpgradeLevel < ElectricityManagement::MaxLevel ? p->NextUpgradeCost : 0.0;
    }).NeedsMoreThanPrice = true;  // as the plant's buttons do
    upgrade.TEXT_PowerPlantNextCost_Notif = plantBuy.cost;
    ui.PowerPlantUpgradeButtons.push_back(plantBuy.button);

    auto& train = PopUp(scene, holder, "TrainNotification", "Electric train");
    auto trainBuy = BuyButton(scene, "TrainUpgradeBtn_Notif", "TEXT_TrainNextCost_Notif", train, "BUY", GreenLook,
                              [u = &upgrade] { u->TrainUpgrade(); });
    Centre(trainBuy);
    PopUpShortfall(scene, train, *trainBuy.button, [t = &world.train] { return t->NextPrice(); });
    upgrade.TEXT_TrainNextCost_Notif = trainBuy.cost;
    world.train.UpgradeBtn_Notif = trainBuy.button;

    NotificationPanels panels{&plant, &train};
    for (int n = 1; n <= Balance::Regions; ++n) {
        panels.carStations[n - 1] = &BuildCarStationPopUp(scene, holder, upgrade, world.regions[n - 1].carStation, n);
        panels.fires[n - 1] = &BuildFirePopUp(scene, holder, upgrade, n);
    }
    return panels;
}
