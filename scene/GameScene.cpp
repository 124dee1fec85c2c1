#include "platform/Camera.h"
#include "platform/CameraBrain.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/RectTransform.h"
#include "scene/Builders.h"
#include "scene/Scenes.h"
#include "scene/UiKit.h"
#include "ui/UIManager.h"

namespace {
// The opening view: the power plant and region 1 fill a phone screen held upright.
constexpr float CameraSize = 9.6f;
// Blends between region views take long enough to read as a move, short enough not to wait for.
constexpr float CameraBlendSeconds = 0.8f;
}  // namespace

void RegisterScenes() {
    zt::SceneManager::Register("Boot", 0, BuildBootScene);
    zt::SceneManager::Register("GameScene", 1, BuildGameScene);
}

void BuildGameScene(zt::Scene& scene) {
    SetExecutionOrders();

    auto& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().localPosition = {0, 0, -10};
    camera.AddComponent<zt::Camera>().orthographicSize = CameraSize;
    camera.AddComponent<zt::CameraBrain>().defaultBlend = CameraBlendSeconds;

    scene.CreateObject("EventSystem").AddComponent<zt::EventSystem>();

    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<zt::RectTransform>();
    canvas.AddComponent<zt::Canvas>().referenceResolution = UiKit::CanvasReference;

    const WorldParts world = BuildWorld(scene);
    const SecurityPoles poles = BuildThieves(scene, world);
    const CableMeters meters = BuildCableMeters(world);
    const HudParts hud = BuildHud(scene, canvas, world, meters);
    BuildBoost(scene, world, hud);
    BuildCableHazards(scene, world, meters, hud);
    BuildSecurityRow(scene, hud, world, poles);
    BuildCameraRig(scene, world, hud);
    BuildNotifications(scene, hud, world, poles);
    BuildFirstRun(scene, canvas, world);
    BuildTutorials(scene, canvas, hud, world);
    // The screens over the whole HUD come last in it, so that they lie over, and catch the taps of, the
    // controls built after them too: the boost and zoom buttons, the notification icons.
    for (zt::GameObject* screen : {hud.ui.LabratoryPanel, hud.ui.RevivePanel, hud.ui.AwayScreen, hud.ui.LoadingScreen})
        if (screen) screen->transform().SetAsLastSibling();
    BuildPersistence(scene, world, meters, hud);
    BuildAnalytics(scene);
}
