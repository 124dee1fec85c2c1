#include "boost/CarStation.h"
#include "core/AutoSave.h"
#include "core/OfflineManager.h"
#include "core/PlayerData.h"
#include "economy/Substation.h"
#include "hazards/SubPole.h"
#include "hazards/UISecurityNames.h"
#include "hazards/Voltammeter.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "scene/Balance.h"
#include "scene/Builders.h"

namespace {
// Below the loading bar and its caption, two lines wide, readable at arm's length (canvas units).
constexpr zt::Vec2 LoadingMessagePosition{0, -360};
constexpr zt::Vec2 LoadingMessageSize{900, 120};
constexpr float LoadingMessageFontSize = 40;

// The row of the upgrade panel that sells security for `building`: the parent of its entry, if one
// was built.
zt::GameObject* SecurityRowOf(zt::Scene& scene, const AbstractRobbable* building) {
    for (auto* entry : scene.FindObjectsOfType<UISecurityNames>(true))
        if (!entry->OnNotification && entry->Robbable == building)
            if (auto* parent = entry->transform().parent()) return &parent->gameObject();
    return nullptr;
}

// The sentence that tells the player what became of a save that could not be read: hidden until then,
// under the loading bar.
zt::Text& LoadingMessage(zt::Scene& scene, zt::GameObject& loadingScreen) {
    auto& object = scene.CreateObject("LoadingMessageText", &loadingScreen);
    object.AddComponent<zt::RectTransform>().Anchor({0.5f, 0.5f}, LoadingMessagePosition, LoadingMessageSize);
    auto& text = object.AddComponent<zt::Text>();
    text.fontSize = LoadingMessageFontSize;
    text.color = zt::Color{1, 1, 1, 1};
    object.SetActive(false);
    return text;
}
}  // namespace

void BuildPersistence(zt::Scene& scene, const WorldParts& world, const CableMeters& meters, const HudParts& hud) {
    PlayerData& player = world.record;
    player.gameObject().AddComponent<AutoSave>().IntervalSeconds = Balance::AutoSaveSeconds;
    for (int r = 0; r < Balance::Regions; ++r) {
        player.CarStations[r] = &world.regions[r].carStation;
        player.Substations[r] = &world.regions[r].substation;
    }
    player.Voltammeters = meters;

    // The saved security flags refer to the buildings by position, so this order is part of the save
    // format: region by region, each region's poles in their order, then the region's substation.
    for (auto* substation : player.Substations) {
        for (auto* pole : substation->subPoles)
            if (pole) player.RobbableBuildings.push_back(pole);
        player.RobbableBuildings.push_back(substation);
    }
    for (auto* building : player.RobbableBuildings) player.UISecurityUpgrades.push_back(SecurityRowOf(scene, building));

    world.offline.LoadingMessageText = &LoadingMessage(scene, hud.loadingScreen);
}
