#pragma once
#include "platform/Scene.h"

// Registers the boot scene (build index 0) and "GameScene" (build index 1) with the scene manager.
void RegisterScenes();

// The order in which the kinds of components are created and first activated (scene/ExecutionOrders.cpp).
void SetExecutionOrders();
void BuildBootScene(zt::Scene& scene);
// scene/GameScene.cpp: the camera, the canvas, and the builders of scene/Builders.h in their order.
void BuildGameScene(zt::Scene& scene);
