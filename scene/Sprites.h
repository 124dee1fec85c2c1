#pragma once
#include <array>

// Names of the pictures of the game's art, which the frontend paints by code the first time each is
// drawn at a size. The scene refers to art only through these names, so the logic never depends on how
// (or whether) it is drawn.
namespace Sprites {
// World
inline constexpr const char* Sky = "sky";
inline constexpr const char* Ground = "ground";
// Above the sky and below the ground, seen only from the zoomed-out view of a tall screen.
inline constexpr const char* SkyHigh = "sky_high";
inline constexpr const char* GroundDeep = "ground_deep";
// Further still, one colour each, for the view of the whole network on a square screen.
inline constexpr const char* SkyTop = "sky_top";
inline constexpr const char* GroundBottom = "ground_bottom";
inline constexpr const char* Hill = "hill";
inline constexpr const char* Road = "road";
inline constexpr const char* Tree = "tree";
inline constexpr const char* Cloud = "cloud";
inline constexpr const char* PowerPlant = "power_plant";
inline constexpr const char* Substation = "substation";
inline constexpr const char* Pole = "pole";
// House bodies, by house type A to H.
inline constexpr std::array<const char*, 8> Houses = {"house_A", "house_B", "house_C", "house_D",
                                                     "house_E", "house_F", "house_G", "house_H"};
inline constexpr const char* HouseWindow = "house_window";  // the window light of types C to H
inline constexpr const char* HouseGlow = "house_glow";      // the light effect around a lit house
inline constexpr const char* MoneyPopUp = "money_popup";
inline constexpr const char* WindTowerSmall = "wind_tower_small";
inline constexpr const char* WindTowerBig = "wind_tower_big";
inline constexpr const char* WindRotor = "wind_rotor";
inline constexpr const char* Billboard = "billboard";
inline constexpr const char* Spark = "spark";
// Particle pictures, white so that an effect's colours tint them.
inline constexpr const char* Leaf = "leaf";
inline constexpr const char* WindStreak = "wind_streak";  // four times as long as high
inline constexpr const char* Puff = "puff";               // a soft round glow
inline constexpr const char* CableTexture = "cable";
inline constexpr const char* CarStation = "car_station";      // a charger on its pad
inline constexpr const char* Car = "car";                     // the car at the charger of a bought station
inline constexpr const char* TrainStation = "train_station";  // a platform by the track
inline constexpr const char* Train = "train";                 // drawn facing right
inline constexpr const char* Track = "track";
inline constexpr const char* Portal = "portal";               // where the train leaves and enters a station
inline constexpr const char* LeverBase = "lever_base";        // the power handle's box
inline constexpr const char* LeverHandle = "lever_handle";    // its lever, pivoting at the bottom
inline constexpr const char* LampOn = "lamp_on";              // a building's boost lamp
inline constexpr const char* LampOff = "lamp_off";
inline constexpr const char* SecurityPole = "security_pole";
inline constexpr const char* SecurityPoleSecured = "security_pole_secured";  // with its camera
inline constexpr const char* ThiefCar = "thief_car";
inline constexpr const char* Thief = "thief";
inline constexpr const char* Guide = "guide";  // the tutorials' chief engineer, head and shoulders, facing right
inline constexpr const char* GuideFacingLeft = "guide_facing_left";  // the same facing left
inline constexpr const char* TutorialRing = "tutorial_ring";  // the glowing ring round the control to tap
inline constexpr const char* TutorialHand = "tutorial_hand";  // a hand whose forefinger points up and left
inline constexpr const char* TutorialHandRight = "tutorial_hand_right";  // the same pointing up and right
inline constexpr const char* VoltammeterDial = "voltammeter_dial";  // the face: coloured band and fire mark
inline constexpr const char* VoltammeterNeedle = "voltammeter_needle";  // drawn upright from its hub
inline constexpr const char* Flame = "flame";
inline constexpr const char* Smoke = "smoke";
// User interface
inline constexpr const char* Panel = "panel";
inline constexpr const char* Sheet = "sheet";
inline constexpr const char* Button = "button";
inline constexpr const char* ButtonGreen = "button_green";
inline constexpr const char* ButtonOrange = "button_orange";
inline constexpr const char* Tab = "tab";
inline constexpr const char* TabActive = "tab_active";
inline constexpr const char* IconMoney = "icon_money";
inline constexpr const char* IconUpgrade = "icon_upgrade";
inline constexpr const char* IconLab = "icon_lab";
inline constexpr const char* IconLock = "icon_lock";
inline constexpr const char* IconClose = "icon_close";
inline constexpr const char* IconBolt = "icon_bolt";
inline constexpr const char* IconClock = "icon_clock";
inline constexpr const char* IconHouse = "icon_house";
inline constexpr const char* IconTrain = "icon_train";  // the train on a blue disc
inline constexpr const char* IconCar = "icon_car";      // a charging car on a green disc
inline constexpr const char* IconGear = "icon_gear";
inline constexpr const char* IconZoomIn = "icon_zoom_in";    // a magnifier with a plus
inline constexpr const char* IconZoomOut = "icon_zoom_out";  // a magnifier with a minus
inline constexpr const char* BulbOn = "bulb_on";    // the bulb of the active region's switch
inline constexpr const char* BulbOff = "bulb_off";
inline constexpr const char* BulbGlow = "bulb_glow";
inline constexpr const char* IconShield = "icon_shield";
inline constexpr const char* ProgressBack = "progress_back";
inline constexpr const char* ProgressFill = "progress_fill";
inline constexpr const char* Logo = "logo";
inline constexpr const char* Shade = "shade";  // a full-screen dimming layer behind dialogs
// Notification icons: a warning's round badge or an emergency's red diamond, with what it points at.
inline constexpr const char* NotifUpgrade = "notif_upgrade";  // an upgrade arrow: the power plant
inline constexpr const char* NotifTrain = "notif_train";
inline constexpr const char* NotifCar = "notif_car";
inline constexpr const char* NotifFire = "notif_fire";
inline constexpr const char* NotifThief = "notif_thief";
// The arrow at the edge of the view: a round badge with a point to the right (turned towards what it
// means), and the white marks of the warnings that may wait elsewhere, drawn over it unturned.
inline constexpr const char* NotifArrow = "notif_arrow";
inline constexpr const char* NotifTrainMark = "notif_train_mark";
inline constexpr const char* NotifCarMark = "notif_car_mark";
// The HUD's traffic light: its housing, each lamp lit and unlit, and the glow of a lit lamp.
inline constexpr const char* TrafficLight = "traffic_light";
inline constexpr const char* LampGreenOn = "lamp_green_on";    // with a tick
inline constexpr const char* LampGreenOff = "lamp_green_off";
inline constexpr const char* LampYellowOn = "lamp_yellow_on";  // with an exclamation mark
inline constexpr const char* LampYellowOff = "lamp_yellow_off";
inline constexpr const char* LampRedOn = "lamp_red_on";        // with a cross
inline constexpr const char* LampRedOff = "lamp_red_off";
inline constexpr const char* LampGlow = "lamp_glow";
}  // namespace Sprites
