#include <array>
#include <string>

#include "boost/CarStation.h"
#include "boost/Train.h"
#include "boost/TrainStation.h"
#include "economy/Substation.h"
#include "hazards/SubPole.h"
#include "hazards/UISecurityNames.h"
#include "notifications/NotificationEvents.h"
#include "notifications/NotificationIcon.h"
#include "notifications/NotificationPool.h"
#include "notifications/UICloseNotification.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "scene/Balance.h"
#include "scene/Builders.h"
#include "scene/Sprites.h"
#include "scene/UiKit.h"
#include "scene/WorldKit.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UIExit.h"
#include "ui/UIHUDLamps.h"
#include "ui/UIHudLayout.h"

using namespace UiKit;
using zt::GameObject;
using zt::Scene;
using zt::Vec2;
using zt::Vec3;

namespace {

// Where each icon points, above the middle of its target: over the roof rather than into the building.
constexpr Vec3 PlantPoint{0, 0.1f, 0};
constexpr Vec3 CarStationPoint{0, 1.1f, 0};
constexpr Vec3 TrainStationPoint{0, 1.0f, 0};
constexpr Vec3 TrainPoint{0, 0.9f, 0};
constexpr Vec3 SubstationPoint{0, 1.6f, 0};
constexpr Vec3 PolePoint{0, 1.1f, 0};

// An emergency elsewhere waits at the right end of its region's switch, over the button's edge.
constexpr Vec2 SwitchSpotAt{-34, 8};

// The traffic light stands in the money strip, right of the income, on any shape of screen.
constexpr Vec2 TrafficLightAt{530, -172};
constexpr Vec2 TrafficLightSize{150, 58};
constexpr float LampSize = 44, LampStep = 46;

// Sparkles fly out from behind every shown icon, a few a second, and fade past its rim: one more thing
// that moves to catch the eye, never thick enough to hide what the icon points at. Canvas units: they
// start round the badge's middle, fly 60 to 110 units a second and live a second.
constexpr float SparklesPerSecond = 10;
constexpr Vec2 SparkleArea{50, 50};
constexpr float SparkleSpeedMin = 60, SparkleSpeedMax = 110, SparkleLifetime = 1;
constexpr float SparkleStartSize = 40, SparkleEndSize = 12;

// A pop-up's size and places, as the other notification pop-ups have them.
constexpr Vec2 PopUpSize{860, 520};

struct Target {
    zt::Transform* transform = nullptr;
    GameObject* panel = nullptr;
    int region = -1;
    const char* sprite = Sprites::NotifUpgrade;
};

// A point fixed on the target, that the icon follows.
zt::Transform* Anchor(Scene& scene, zt::Transform& target, Vec3 offset) {
    auto& point = scene.CreateObject("NotificationPoint", &target.gameObject());
    point.transform().localPosition = offset;
    return &point.transform();
}

GameObject& SecurityPopUp(Scene& scene, GameObject& layer, SubPole& pole, int r, int p) {
    const std::string id = RegionNumber(r + 1) + RegionNumber(p);
    auto& popUp = Place(Box(scene, "Pole" + id + "SecurityNotification", layer, Sprites::Panel, Paper), {0.5f, 0.5f},
                        {0, 0}, PopUpSize);
    popUp.SetActive(false);
    auto& title = Label(scene, "Title", popUp, "Thieves at a pole of region " + std::to_string(r + 1), TitleFont, Ink,
                        zt::TextAnchor::MiddleCenter, true);
    Place(title.gameObject(), {0.5f, 1}, {0, -80}, {600, 90});  // clear of the close button
    auto& hint = Label(scene, "Hint", popUp, "Tap the thief to chase him off, or secure the pole for good",
                       SmallFont, Muted, zt::TextAnchor::MiddleCenter);
    Place(hint.gameObject(), {0.5f, 0.5f}, {0, 40}, {760, 80});
    auto& exitButton = MakeButton(scene, "Pole" + id + "SecurityNotificationExit", popUp, GreyLook.sprite,
                                  GreyLook.tint, "", nullptr);
    auto& exit = exitButton.gameObject().AddComponent<UIExit>();
    exitButton.onClick.AddListener([&exit] { exit.OnExit(); });
    Place(exitButton.gameObject(), {1, 1}, {-70, -70}, {MinTouch + 12, MinTouch + 12});
    Fill(Box(scene, "Icon", exitButton.gameObject(), Sprites::IconClose, White), 26, 26, 26, 26);

    auto buy = BuyButton(scene, "Pole" + id + "Security_Notif", "TEXT_Pole" + id + "Security_Notif", popUp,
                         "SECURE", GreenLook, nullptr);
    Place(buy.button->gameObject(), {0.5f, 0}, {0, 130}, BuyButtonSize);
    auto& entry = buy.button->gameObject().AddComponent<UISecurityNames>();
    entry.Robbable = &pole;
    entry.SecUpgradeMoney = Balance::PoleSecurityPrice[r];
    entry.OnNotification = true;
    entry.NotificaitonParent = &popUp.transform();
    buy.cost->text = AbbrevationUtility::AbbreviateNumber(entry.SecUpgradeMoney);
    return popUp;
}

// The arrow at the edge of the view for a warning whose region is not on view: its pointer turns towards
// the target, and the mark in it says what waits there. A tap on it takes the view there, as the region's
// switch does.
void EdgeArrow(Scene& scene, GameObject& holder, NotificationIcon& icon, const std::string& name, const char* mark) {
    auto& arrow = Place(Node(scene, name + "Arrow", holder), {0.5f, 0}, {0, 0},
                        {Balance::NotificationArrowSize, Balance::NotificationArrowSize});
    auto& pointer = Fill(Box(scene, "Pointer", arrow, Sprites::NotifArrow, White));
    auto& sign = Place(Box(scene, "Mark", arrow, mark, White), {0.5f, 0.5f}, {0, 0},
                       {Balance::NotificationArrowMarkSize, Balance::NotificationArrowMarkSize});
    sign.GetComponent<zt::Image>()->raycastTarget = false;  // the pointer's badge takes the tap
    auto& tap = arrow.AddComponent<zt::Button>();
    tap.targetGraphic = pointer.GetComponent<zt::Image>();
    tap.onClick.AddListener([&icon] { icon.OnArrowClick(); });
    arrow.SetActive(false);
    icon.Arrow = &UiKit::Rect(arrow);
    icon.ArrowPointer = &pointer.transform();
}

void Holder(Scene& scene, GameObject& pool, Notification n, const Target& target) {
    const std::string name(Notifications::NameOf(n));
    auto& holder = Place(Node(scene, name + "Holder", pool), {0, 0}, {0, -250},
                         {Balance::NotificationIconWidth, Balance::NotificationIconHeight}, {0.5f, 0});
    if (!target.transform) return;  // no building of this kind in the world: nothing to point at
    auto& sparkles = holder.AddComponent<zt::ParticleSystem>();
    sparkles.startColor = Notifications::TypeOf(n) == NotificationType::Warning ? zt::Color::Rgb(0xffe27a) : zt::Color::Rgb(0xffb08a);
    sparkles.rateOverTime = SparklesPerSecond;
    sparkles.emitArea = SparkleArea;
    sparkles.spread = 6.3f;  // all round
    sparkles.startSpeedMin = SparkleSpeedMin;
    sparkles.startSpeedMax = SparkleSpeedMax;
    sparkles.gravity = 0;
    sparkles.startLifetime = SparkleLifetime;
    sparkles.startSize = SparkleStartSize;
    sparkles.endSize = SparkleEndSize;
    sparkles.Play();
    auto& iconObject = Place(Node(scene, name, holder), {0.5f, 0}, {0, 0},
                             {Balance::NotificationIconWidth, Balance::NotificationIconHeight}, {0.5f, 0});
    auto& image = Picture(iconObject, target.sprite);
    auto& button = iconObject.AddComponent<zt::Button>();
    button.targetGraphic = &image;
    auto& icon = iconObject.AddComponent<NotificationIcon>();
    icon.Notification = n;
    icon.Type = Notifications::TypeOf(n);
    icon.TargetTransform = target.transform;
    icon.TargetCanvas = target.panel;
    icon.RegionNumber = target.region;
    icon._screenBoundOffset = Balance::NotificationScreenMargin;
    icon.TrackSeconds = Balance::NotificationTrackSeconds;
    icon.SwitchScale = Balance::NotificationOnSwitchScale;
    icon.ZoomedOutScale = Balance::NotificationZoomedOutScale;
    icon.BuiltUnitsPerWorldUnit = UiKit::CanvasReference.x / (2 * WorldKit::RegionHalfWidth);
    icon.SmallestShapeScale = Balance::SmallestWorldLabelScale;
    icon.PopUpBesideSmallestScale = Balance::NotificationPopUpBesideSmallestScale;
    icon.BobHeight = Balance::NotificationBobHeight;
    icon.BobSpeed = Balance::NotificationBobPerSecond;
    icon.Button = &button;
    icon.Parent = &holder.transform();
    // Only a warning of a region is ever parked off-screen: emergencies wait on the switch, and the
    // plant's icon always stands over the plant.
    if (icon.Type == NotificationType::Warning && target.region >= 0)
        EdgeArrow(scene, holder, icon, name, target.sprite == Sprites::NotifTrain ? Sprites::NotifTrainMark : Sprites::NotifCarMark);
    if (target.panel && !target.panel->GetComponent<UICloseNotification>())
        target.panel->AddComponent<UICloseNotification>().PowerPlantNotif = n == Notification::PowerPlant;
}

void BuildTrafficLight(Scene& scene, GameObject& strip) {
    auto& light = Place(Box(scene, "StatusLamps", strip, Sprites::TrafficLight, White), {0, 1}, TrafficLightAt,
                        TrafficLightSize);
    light.GetComponent<zt::Image>()->raycastTarget = false;
    auto& lamps = light.AddComponent<UIHUDLamps>();
    lamps.onBlinkDuration = Balance::StatusLampOnSeconds;
    lamps.offBlinkDuration = Balance::StatusLampOffSeconds;
    struct Colour {
        const char* name;
        const char* on;
        const char* off;
        zt::Image** lamp;
        zt::Image** glow;
        std::string* onField;
        std::string* offField;
    };
    const std::array<Colour, 3> colours = {
        Colour{"Green", Sprites::LampGreenOn, Sprites::LampGreenOff, &lamps._greenLamp, &lamps._greenEffect,
               &lamps._greenLampON, &lamps._greenLampOFF},
        Colour{"Yellow", Sprites::LampYellowOn, Sprites::LampYellowOff, &lamps._yellowLamp, &lamps._yellowEffect,
               &lamps._yellowLampON, &lamps._yellowLampOFF},
        Colour{"Red", Sprites::LampRedOn, Sprites::LampRedOff, &lamps._redLamp, &lamps._redEffect, &lamps._redLampON,
               &lamps._redLampOFF}};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const Colour& c = colours[i];
        const std::array<zt::Color, 3> tints = {UiKit::Green, UiKit::Gold, UiKit::Red};
        const Vec2 at{-LampStep + LampStep * static_cast<float>(i), 0};
        auto& glow = Place(Box(scene, std::string(c.name) + "LampEffect", light, Sprites::LampGlow, tints[i]),
                           {0.5f, 0.5f}, at, {LampSize * 1.6f, LampSize * 1.6f});
        auto& lamp = Place(Box(scene, std::string(c.name) + "Lamp", light, c.off, White), {0.5f, 0.5f}, at,
                           {LampSize, LampSize});
        *c.glow = glow.GetComponent<zt::Image>();
        *c.lamp = lamp.GetComponent<zt::Image>();
        (*c.glow)->raycastTarget = (*c.lamp)->raycastTarget = false;
        (*c.glow)->SetEnabled(false);
        *c.onField = c.on;
        *c.offField = c.off;
    }
}

}  // namespace

void BuildNotifications(Scene& scene, const HudParts& hud, const WorldParts& world, const SecurityPoles& poles) {
    // The icons are drawn over the world's billboards and the region switches, under every panel.
    auto& layer = Node(scene, "Notifications", hud.hud);
    Fill(layer);
    if (zt::Transform* switches = hud.regionSwitches[0] ? hud.regionSwitches[0]->transform().parent() : nullptr)
        layer.transform().SetSiblingIndex(switches->GetSiblingIndex() + 1);
    auto& pool = layer.AddComponent<NotificationPool>();
    pool.ArrowMargin = Balance::NotificationScreenMargin;
    // The view of the whole network leaves the icons waiting beside a column of switches their room,
    // so that they cover nothing of region 1 (its plant's billboard stands nearest).
    if (auto* layout = hud.hud.GetComponent<UIHudLayout>()) {
        layout->SwitchIconRoom = Balance::NotificationScreenMargin + Balance::NotificationIconWidth * Balance::NotificationOnSwitchScale;
        pool.HudLayout = layout;
    }
    for (int r = 0; r < Balance::Regions; ++r) {
        if (!hud.regionSwitches[r]) continue;
        auto& spot = Place(Node(scene, "NotificationSpot", hud.regionSwitches[r]->gameObject()), {1, 0.5f},
                           SwitchSpotAt, {8, 8});
        pool.RegionButtonsNotificationPlace[r] = &UiKit::Rect(spot);
    }

    const NotificationPanels& panels = hud.notificationPanels;
    GameObject* popUpLayer = panels.plant ? panels.plant->transform().parent() ? &panels.plant->transform().parent()->gameObject() : nullptr : nullptr;
    std::array<Target, Notifications::Count> targets{};
    targets[0] = {Anchor(scene, world.plant.transform(), PlantPoint), panels.plant, -1, Sprites::NotifUpgrade};
    // The train is bought at region 1's station, where it first stands; its upgrade follows the train.
    targets[1] = {Anchor(scene, world.regions[0].trainStation.transform(), TrainStationPoint), panels.train, 0,
                  Sprites::NotifTrain};
    targets[2] = {Anchor(scene, world.train.transform(), TrainPoint), panels.train, 0, Sprites::NotifTrain};
    auto& events = world.notifications;
    for (int r = 0; r < Balance::Regions; ++r) {
        const RegionParts& region = world.regions[r];
        events.CarStations[r] = &region.carStation;
        events.Substations[r] = &region.substation;
        zt::Transform* station = Anchor(scene, region.carStation.transform(), CarStationPoint);
        targets[3 + r] = {station, panels.carStations[r], r, Sprites::NotifCar};
        targets[7 + r] = {station, panels.carStations[r], r, Sprites::NotifCar};
        targets[Notifications::FirstFire + r] = {Anchor(scene, region.substation.transform(), SubstationPoint),
                                                 panels.fires[r], r, Sprites::NotifFire};
        for (int p = 0; p < Balance::PolesPerRegion && p < Notifications::SecurityPerRegion; ++p) {
            SubPole* pole = poles[r][p];
            if (!pole) continue;
            GameObject* panel = popUpLayer ? &SecurityPopUp(scene, *popUpLayer, *pole, r, p) : nullptr;
            targets[Notifications::FirstSecurity + Notifications::SecurityPerRegion * r + p] = {
                Anchor(scene, pole->transform(), PolePoint), panel, r, Sprites::NotifThief};
        }
    }
    for (int i = 0; i < Notifications::Count; ++i) Holder(scene, layer, static_cast<Notification>(i), targets[i]);
    // The train hides its upgrade's icon and pop-up as it leaves a station, and gives the icon the region
    // of each station it stops at.
    Train& train = world.train;
    train.Notification = panels.train;
    train.TrainNotificationIcon.clear();
    if (zt::Transform* holder = layer.transform().GetChild(static_cast<int>(Notification::TrainUpgrade))) {
        train.TrainNotificationIcon.push_back(&holder->gameObject());
        train.TraiNotificationIcon = holder->gameObject().GetComponentInChildren<NotificationIcon>(true);
    }
    if (auto* layout = hud.hud.GetComponent<UIHudLayout>(); layout && layout->TopStrip)
        BuildTrafficLight(scene, *layout->TopStrip);
}
