#pragma once
#include "platform/Scene.h"

// Registers the boot scene (build index 0) and "GameScene" (build index 1) with the scene manager.
void RegisterScenes();

// The builders of "GameScene", one per area of the scene; GameScene.cpp calls them in this order.
void SetExecutionOrders();
void BuildWorld(zt::Scene& scene);                      // scene/World.cpp: plant, regions, houses, towers
// scene/ChargeBars.cpp: the charge bars of the car stations and the train, and where the train starts
void BuildChargeBars(zt::Scene& scene);
void BuildHud(zt::Scene& scene, zt::GameObject& canvas);  // scene/Hud.cpp: HUD, panels, screens
void BuildFirstRun(zt::Scene& scene, zt::GameObject& canvas);  // scene/FirstRun.cpp: greeting, start button
// scene/Persistence.cpp: the restore's links to the buildings, built last since it points at them all
void BuildPersistence(zt::Scene& scene);
// scene/Analytics.cpp: the play log, the run number, the analytics and social trackers
void BuildAnalytics(zt::Scene& scene);
void BuildBootScene(zt::Scene& scene);
void BuildGameScene(zt::Scene& scene);
