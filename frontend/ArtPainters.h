/*
 * Declares the painting functions that Art.cpp enters in its table. They share one signature, so a
 * plain function pointer can hold any of them: the Cairo context, the width and height of the box,
 * and the look to draw. A new picture needs a declaration here, a definition and a table entry;
 * without the entry Art::Find cannot reach it.
 */
#pragma once
#include "frontend/Renderer.h"

// Repeats Cairo's own typedef, which C++ allows, so that including this header does not pull in
// cairo.h.
typedef struct _cairo cairo_t;

// The painters of the game's pictures; each fills a w x h box. World pictures: WorldArt.cpp, user
// interface: UiArt.cpp, the boost's: BoostArt.cpp.
namespace frontend::painters {

using Painter = void (*)(cairo_t*, double, double, Look);

void Hill(cairo_t*, double, double, Look);
void Road(cairo_t*, double, double, Look);
void Tree(cairo_t*, double, double, Look);
void Cloud(cairo_t*, double, double, Look);
void PowerPlant(cairo_t*, double, double, Look);
void Substation(cairo_t*, double, double, Look);
void Pole(cairo_t*, double, double, Look);
// The table pairs these eight with the house names by position, not by letter.
void HouseA(cairo_t*, double, double, Look);
void HouseB(cairo_t*, double, double, Look);
void HouseC(cairo_t*, double, double, Look);
void HouseD(cairo_t*, double, double, Look);
void HouseE(cairo_t*, double, double, Look);
void HouseF(cairo_t*, double, double, Look);
void HouseG(cairo_t*, double, double, Look);
void HouseH(cairo_t*, double, double, Look);
void HouseWindow(cairo_t*, double, double, Look);
void HouseGlow(cairo_t*, double, double, Look);
void MoneyPopUp(cairo_t*, double, double, Look);
void WindTowerSmall(cairo_t*, double, double, Look);
void WindTowerBig(cairo_t*, double, double, Look);
// A picture apart from the towers, so it can be placed and turned on its own.
void WindRotor(cairo_t*, double, double, Look);
void Billboard(cairo_t*, double, double, Look);
void Spark(cairo_t*, double, double, Look);
void Leaf(cairo_t*, double, double, Look);
void WindStreak(cairo_t*, double, double, Look);
void Puff(cairo_t*, double, double, Look);
// Entered in the table as Sprites::CableTexture.
void Cable(cairo_t*, double, double, Look);
// The boost (BoostArt.cpp).
void CarStation(cairo_t*, double, double, Look);
void Car(cairo_t*, double, double, Look);
void TrainStation(cairo_t*, double, double, Look);
// Train and TrainStation are also game classes in the global namespace; the painters' own
// namespace keeps these functions from hiding them.
void Train(cairo_t*, double, double, Look);
void Track(cairo_t*, double, double, Look);
void Portal(cairo_t*, double, double, Look);
void LeverBase(cairo_t*, double, double, Look);
void LeverHandle(cairo_t*, double, double, Look);
// On and off are separate pictures with separate names, so a lamp changes state by changing its
// picture, not through Look.
void LampOn(cairo_t*, double, double, Look);
void LampOff(cairo_t*, double, double, Look);
void BulbOn(cairo_t*, double, double, Look);
void BulbOff(cairo_t*, double, double, Look);
void BulbGlow(cairo_t*, double, double, Look);
// The hazards: HazardArt.cpp.
void SecurityPole(cairo_t*, double, double, Look);
// Has the same proportions as the plain pole, so one can replace the other in the same box.
void SecurityPoleSecured(cairo_t*, double, double, Look);
void ThiefCar(cairo_t*, double, double, Look);
void Thief(cairo_t*, double, double, Look);
// Its table entry is like the other icons': square, up to 512 pixels.
void IconShield(cairo_t*, double, double, Look);
void VoltammeterDial(cairo_t*, double, double, Look);
void VoltammeterNeedle(cairo_t*, double, double, Look);
void Flame(cairo_t*, double, double, Look);
void Smoke(cairo_t*, double, double, Look);
// The tutorials' guide: TutorialArt.cpp.
void Guide(cairo_t*, double, double, Look);
// Shares the 100 to 120 shape of Guide, so turning the guide round does not change its box.
void GuideFacingLeft(cairo_t*, double, double, Look);
void TutorialRing(cairo_t*, double, double, Look);
void TutorialHand(cairo_t*, double, double, Look);
void TutorialHandRight(cairo_t*, double, double, Look);
// The notification icons and the HUD's traffic light: NotificationArt.cpp.
void NotifUpgrade(cairo_t*, double, double, Look);
void NotifTrain(cairo_t*, double, double, Look);
void NotifCar(cairo_t*, double, double, Look);
void NotifFire(cairo_t*, double, double, Look);
void NotifThief(cairo_t*, double, double, Look);
// The arrow and the two marks are square and capped at 256 pixels, while the five icons above are
// 140 to 160 and capped at 512.
void NotifArrow(cairo_t*, double, double, Look);
void NotifTrainMark(cairo_t*, double, double, Look);
void NotifCarMark(cairo_t*, double, double, Look);
void TrafficLight(cairo_t*, double, double, Look);
// The lamps are painted apart from the traffic light's body, each square, with one picture for on
// and one for off.
void LampGreenOn(cairo_t*, double, double, Look);
void LampGreenOff(cairo_t*, double, double, Look);
void LampYellowOn(cairo_t*, double, double, Look);
void LampYellowOff(cairo_t*, double, double, Look);
void LampRedOn(cairo_t*, double, double, Look);
void LampRedOff(cairo_t*, double, double, Look);
void LampGlow(cairo_t*, double, double, Look);

// From here to TabActive the table enters the painters as framed: the corners keep their size and
// the middle stretches, so detail painted in the middle gets distorted.
void Panel(cairo_t*, double, double, Look);
void Sheet(cairo_t*, double, double, Look);
// Entered as Sprites::Button, without the "Plain".
void ButtonPlain(cairo_t*, double, double, Look);
void ButtonGreen(cairo_t*, double, double, Look);
void ButtonOrange(cairo_t*, double, double, Look);
void Tab(cairo_t*, double, double, Look);
void TabActive(cairo_t*, double, double, Look);
// The icons are entered as square, with a limit of 512 pixels.
void IconMoney(cairo_t*, double, double, Look);
void IconUpgrade(cairo_t*, double, double, Look);
void IconLab(cairo_t*, double, double, Look);
void IconLock(cairo_t*, double, double, Look);
void IconClose(cairo_t*, double, double, Look);
void IconBolt(cairo_t*, double, double, Look);
void IconGear(cairo_t*, double, double, Look);
void IconZoomIn(cairo_t*, double, double, Look);
void IconZoomOut(cairo_t*, double, double, Look);
void IconClock(cairo_t*, double, double, Look);
void IconHouse(cairo_t*, double, double, Look);
void IconTrain(cairo_t*, double, double, Look);
void IconCar(cairo_t*, double, double, Look);
// Both bars are framed with the same corner, 22, so the fill's ends match the back's.
void ProgressBack(cairo_t*, double, double, Look);
void ProgressFill(cairo_t*, double, double, Look);
// AppIcon paints this too, at any size from 16 to 1024 pixels, so changes show in the desktop icon
// as well.
void Logo(cairo_t*, double, double, Look);

}  // namespace frontend::painters
