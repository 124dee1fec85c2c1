#pragma once
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "scene/HudParts.h"
#include "scene/WorldParts.h"

// The builders of "GameScene", one per area of the scene, called by BuildGameScene in this order. Each
// takes what the ones before it made by reference, never by looking it up by name.

// scene/World.cpp: the managers, the plant, the regions with their houses, and the cables.
WorldParts BuildWorld(zt::Scene& scene);
// scene/Thieves.cpp: the security poles of every region with their thief cars, and the thieves' timing.
SecurityPoles BuildThieves(zt::Scene& scene, const WorldParts& world);
// scene/CableMeters.cpp: each region's cable meter, on its region object.
CableMeters BuildCableMeters(const WorldParts& world);
// scene/Hud.cpp: the HUD, its panels and screens, and the billboards over the world.
HudParts BuildHud(zt::Scene& scene, zt::GameObject& canvas, const WorldParts& world, const CableMeters& meters);
// scene/BoostBuilder.cpp: the power boost and its handle, the car stations' and the train's looks and
// charge bars, the train line, and the control room's switches, bulbs and keys.
void BuildBoost(zt::Scene& scene, const WorldParts& world, const HudParts& hud);
// scene/CableHazards.cpp: each region's dial with its needle and glow, its fire (flames, smoke, sparks
// and the burnt cable look), its car station's cable and its revive button; built on the boost's buildings.
void BuildCableHazards(zt::Scene& scene, const WorldParts& world, const CableMeters& meters, const HudParts& hud);
// scene/CameraRig.cpp: the free views (zoomed in and out), their sizes for the screen, and the zoom button.
void BuildCameraRig(zt::Scene& scene, const WorldParts& world, const HudParts& hud);
// scene/Thieves.cpp: the security row of the upgrade panel's buildings page, one cell per pole.
void BuildSecurityRow(zt::Scene& scene, const HudParts& hud, const WorldParts& world, const SecurityPoles& poles);
// scene/Notifications.cpp: the notification icons and their pool, the pop-ups of the robbed poles, and
// the HUD's status lamps.
void BuildNotifications(zt::Scene& scene, const HudParts& hud, const WorldParts& world, const SecurityPoles& poles);
// scene/FirstRun.cpp: the start button of a first game.
void BuildFirstRun(zt::Scene& scene, zt::GameObject& canvas, const WorldParts& world);
// scene/Tutorials.cpp: the guide's speech panel, its blockers and the tutorials' messages, over everything.
void BuildTutorials(zt::Scene& scene, zt::GameObject& canvas, const HudParts& hud, const WorldParts& world);
// scene/Persistence.cpp: the save's links to the buildings and the autosave, built last since they
// point at everything.
void BuildPersistence(zt::Scene& scene, const WorldParts& world, const CableMeters& meters, const HudParts& hud);
// scene/Analytics.cpp: the play log, the run number, the analytics and social trackers.
void BuildAnalytics(zt::Scene& scene);
