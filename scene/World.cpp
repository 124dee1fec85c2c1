#include <memory>
#include <array>
#include <string>

#include "boost/Train.h"
#include "boost/TrainStation.h"
#include "core/GameManager.h"
#include "core/OfflineManager.h"
#include "core/PlayerData.h"
#include "core/UILoading.h"
#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "economy/SubstationsControl.h"
#include "economy/WindRotor.h"
#include "economy/WindTowers.h"
#include "effects/AnimatedBoostedLine.h"
#include "effects/AnimatedLine.h"
#include "effects/CablesVFX.h"
#include "effects/HousesVFX.h"
#include "effects/VFXManager.h"
#include "hazards/Cables.h"
#include "hazards/Robbery.h"
#include "notifications/NotificationEvents.h"
#include "platform/AnimationCurve.h"
#include "platform/BoxCollider.h"
#include "platform/Material.h"
#include "platform/ParticleSystem.h"
#include "platform/VirtualCamera.h"
#include "scene/Balance.h"
#include "scene/Builders.h"
#include "scene/Sprites.h"
#include "scene/WorldBuilders.h"
#include "scene/WorldKit.h"
#include "tutorials/TutorialFlow.h"
#include "ui/UIControlRoom.h"
#include "ui/UISpriteChanger.h"

using namespace WorldKit;
using zt::Color;
using zt::GameObject;
using zt::Scene;
using zt::Vec2;
using zt::Vec3;

namespace {
constexpr float RegionViewSize = 9.6f;  // the opening view's orthographic size
// Views of plain land after the last region: a 16:9 screen held sideways is 2.6 views wide, and the view
// of the whole network on a square screen reaches 3.2 views past the last region's middle (1200x1200).
constexpr int SceneryViewsAfterLast = 4;
// Land before region 1 reaches past the first game's opening view, 99.3 units to the left, so the greeting
// stands over the countryside and the glide back to the plant crosses it.
constexpr int SceneryViewsBeforeFirst = 9;
// Wind towers stand in a row right of the plant; the big ones a little behind the small ones.
constexpr Vec3 SmallTowersOrigin{0.9f, 3.0f, 0};
constexpr Vec3 BigTowersOrigin{0.8f, 3.3f, 0};
constexpr float TowerSpacing = 1.3f;
constexpr Vec2 SmallTowerSize{0.9f, 2.4f};
constexpr Vec2 BigTowerSize{1.0f, 3.0f};
constexpr Vec2 SmallRotorSize{1.3f, 1.3f};
constexpr Vec2 BigRotorSize{1.7f, 1.7f};
constexpr float RotorDegreesPerSecond = 90;  // a calm quarter turn per second without boost
constexpr int TowersPerSize = 4;              // one small and one big tower per region
// The plant throws a small puff of sparks when a house lights up, over in a moment.
constexpr int PlantBurstParticles = 14;
constexpr float PlantBurstSeconds = 0.6f;
const Color PlantBurstColor = Color::Rgb(0xffe27a);
// A live cable's pattern steps along it, four steps a repeat; under boost faster and in a warm white.
constexpr int HumTiles = 4;
constexpr float HumFramesPerSecond = 6;
constexpr float BoostedHumFramesPerSecond = 16;
const Color BoostedHumColor = Color::Rgb(0xfff3a8);
const Color BoostedBodyColor = Color::Rgb(0x6b4a1c);  // a boosted cable warms up under its bright hum
// The boost's wind round the plant: pale streaks, green leaves, a few white puffs.
const Color WindColor{1, 1, 1, 0.7f};
const Color LeavesColor = Color::Rgb(0x5fbf4a);
const Color CloudsColor{0.95f, 0.97f, 1, 0.9f};
constexpr float WindRate = 8, LeavesRate = 4, CloudsRate = 1.5f;

// The train rests beside region 1's substation, whose station starts its line.
constexpr Vec3 TrainRestingPlace{4.0f, -2.6f, 0};

zt::AnimationCurve Flicker(float low, float period) {
    return zt::AnimationCurve({{0, 1}, {period * 0.3f, low}, {period * 0.55f, 0.9f}, {period * 0.8f, low + 0.2f}, {period, 1}});
}

// The managers of the game, on one object; the ones that need the world are added as it is built.
struct Managers {
    GameObject& object;
    OfflineManager& offline;
    UILoading& loading;
    NotificationEvents& notifications;
    UISpriteChanger& spriteChanger;
    UIControlRoom& controlRoom;
    Robbery& thieves;
};

Managers BuildManagers(Scene& scene) {
    auto& managers = scene.CreateObject("Managers");
    managers.AddComponent<GameManager>();
    managers.AddComponent<Bank>();
    auto& offline = managers.AddComponent<OfflineManager>();
    offline.OfflineLimitSeconds = Balance::OfflineLimitSeconds;
    auto& loading = managers.AddComponent<UILoading>();
    loading.LoadingCurve = zt::AnimationCurve::EaseInOut(0, 0, 1, 1);
    managers.AddComponent<TutorialFlow>();
    auto& notifications = managers.AddComponent<NotificationEvents>();
    auto& thieves = managers.AddComponent<Robbery>();
    auto& spriteChanger = managers.AddComponent<UISpriteChanger>();
    auto& controlRoom = managers.AddComponent<UIControlRoom>();
    auto& houseCurves = managers.AddComponent<HousesVFX>();
    houseCurves.C = Flicker(0.55f, 2.0f);
    houseCurves.D = Flicker(0.65f, 2.6f);
    houseCurves.E = Flicker(0.5f, 1.7f);
    houseCurves.F = Flicker(0.7f, 3.1f);
    houseCurves.G = Flicker(0.6f, 2.2f);
    houseCurves.H = Flicker(0.45f, 2.9f);
    return {managers, offline, loading, notifications, spriteChanger, controlRoom, thieves};
}

// A camera view per region, and land under every view and beyond the first and the last region, so
// that neither the opening view nor a wide screen sees an edge. Returns region 1's view.
zt::Transform& BuildViews(Scene& scene, GameObject& world, UIControlRoom& controlRoom) {
    for (int r = 0; r < Balance::Regions; ++r) {
        auto& view = scene.CreateObject("CM Region " + RegionNumber(r + 1), &world);
        view.transform().localPosition = RegionViews[r];
        auto& camera = view.AddComponent<zt::VirtualCamera>();
        camera.orthographicSize = RegionViewSize;
        camera.Priority = r == 0 ? 1 : 0;
        controlRoom.regionsVirtualCameras[r] = &camera;
        BuildLandscape(scene, world, ViewCentre(r), r);
    }
    const Vec3 step = RegionViews[1] - RegionViews[0];
    for (int k = 1; k <= SceneryViewsBeforeFirst; ++k) {
        Vec3 before = RegionViews[0] - step * static_cast<float>(k);
        BuildLandscape(scene, world, before - Vec3{0, 0, before.z}, 3 + k);
    }
    for (int k = 1; k <= SceneryViewsAfterLast; ++k) {
        Vec3 after = RegionViews[3] + step * static_cast<float>(k);
        BuildLandscape(scene, world, after - Vec3{0, 0, after.z}, 5 + k);
    }
    return controlRoom.regionsVirtualCameras[0]->transform();
}

// Round the plant, calm until a boost: two streams each of wind streaks, leaves and clouds.
void BuildWinds(Scene& scene, GameObject& plant, VFXManager& effects) {
    struct Stream {
        const char* name;
        std::array<zt::ParticleSystem*, 2>& slots;
        std::array<Vec3, 2> at;
        Color color;
        float rate;
    };
    const Stream streams[] = {
        {"Wind", effects.Winds, {Vec3{1.5f, 1.8f, 0}, Vec3{-1.2f, 2.8f, 0}}, WindColor, WindRate},
        {"Leaves", effects.Leaves, {Vec3{0.8f, -1.2f, 0}, Vec3{-1.6f, -0.6f, 0}}, LeavesColor, LeavesRate},
        {"Clouds", effects.Clouds, {Vec3{1.0f, 3.6f, 0}, Vec3{-2.0f, 3.9f, 0}}, CloudsColor, CloudsRate},
    };
    for (const Stream& s : streams)
        for (int i = 0; i < 2; ++i) {
            auto& o = scene.CreateObject(std::string(s.name) + std::to_string(i + 1), &plant);
            o.transform().localPosition = s.at[i];
            auto& p = o.AddComponent<zt::ParticleSystem>();
            p.startColor = s.color;
            p.rateOverTime = s.rate;
            p.emissionEnabled = false;
            p.playOnAwake = true;
            s.slots[i] = &p;
        }
    // Each blows its own way: streaks rush past level, leaves tumble and sink as they yellow, clouds drift.
    for (zt::ParticleSystem* p : effects.Winds) {
        p->sprite = Sprites::WindStreak;
        p->direction = {1, 0};
        p->spread = 0.25f;
        p->startSpeedMin = 5, p->startSpeedMax = 8;
        p->gravity = 0;
        p->startLifetime = 0.8f;
        p->startSize = p->endSize = 0.22f;
        p->emitArea = {1.5f, 2.5f};
        p->colorOverLifetime = zt::Gradient({}, {{0, 0}, {0.25f, 0.8f}, {0.7f, 0.6f}, {1, 0}});
    }
    for (zt::ParticleSystem* p : effects.Leaves) {
        p->sprite = Sprites::Leaf;
        p->direction = {1, 0.35f};
        p->spread = 0.9f;
        p->startSpeedMin = 2, p->startSpeedMax = 4;
        p->gravity = 1.2f;
        p->startLifetime = 1.6f;
        p->startSize = 0.3f, p->endSize = 0.22f;
        p->emitArea = {1.5f, 1};
        p->colorOverLifetime = zt::Gradient({{0, {1, 1, 1, 1}}, {0.6f, {1, 1, 0.55f, 1}}, {1, {1, 0.7f, 0.35f, 1}}},
                                            {{0, 0}, {0.15f, 1}, {0.8f, 1}, {1, 0}});
    }
    for (zt::ParticleSystem* p : effects.Clouds) {
        p->sprite = Sprites::Cloud;
        p->direction = {1, 0};
        p->spread = 0.2f;
        p->startSpeedMin = 1, p->startSpeedMax = 1.6f;
        p->gravity = 0;
        p->startLifetime = 3;
        p->startSize = 0.6f, p->endSize = 0.85f;
        p->emitArea = {1, 0.8f};
        p->colorOverLifetime = zt::Gradient({}, {{0, 0}, {0.3f, 0.85f}, {0.7f, 0.85f}, {1, 0}});
    }
}

// The power plant and its burst when a house lights up.
GameObject& BuildPowerPlant(Scene& scene, GameObject& world, GameObject& managers) {
    auto& plant = Sprite(scene, "Power Plant", &world, PowerPlantPosition, Sprites::PowerPlant, PowerPlantSize, SortBuilding);
    plant.AddComponent<zt::BoxCollider>().size = PowerPlantSize;
    auto& power = plant.AddComponent<ElectricityManagement>();
    power.BaseProduction = Balance::BaseProduction;
    power.BaseCost = Balance::BaseCost;
    power.ProductionMultiplier = Balance::StartProductionMultiplier;
    // Sparks thrown all round, white-hot and cooling to orange, with a flash of light under them.
    auto& burst = Burst(scene, "HouseUnlockVfxOnPowerPlant", &plant, PlantBurstColor, PlantBurstParticles, PlantBurstSeconds);
    burst.spread = 6.3f;
    burst.startSpeedMin = 2, burst.startSpeedMax = 4.5f;
    burst.gravity = 4;
    burst.startLifetime = 0.7f;
    burst.startSize = 0.34f, burst.endSize = 0.1f;
    burst.colorOverLifetime = zt::Gradient({{0, {1, 1, 1, 1}}, {0.4f, {1, 0.9f, 0.5f, 1}}, {1, {1, 0.55f, 0.2f, 1}}},
                                           {{0, 1}, {0.6f, 0.9f}, {1, 0}});
    auto& flash = Burst(scene, "Flash", &burst.gameObject(), PlantBurstColor, 1, PlantBurstSeconds);
    flash.sprite = Sprites::Puff;
    flash.startSpeedMin = flash.startSpeedMax = 0;
    flash.gravity = 0;
    flash.startLifetime = 0.45f;
    flash.startSize = 0.8f, flash.endSize = 3.2f;
    flash.colorOverLifetime = zt::Gradient({}, {{0, 0.9f}, {1, 0}});
    auto& effects = managers.AddComponent<VFXManager>();
    effects.HouseUnlockVfxOnPowerPlant = &burst;
    BuildWinds(scene, plant, effects);
    return plant;
}

void BuildTowerRow(Scene& scene, GameObject& parent, const char* name, Vec3 origin, const char* sprite, Vec2 size,
                   Vec2 rotorSize, int order) {
    for (int i = 0; i < TowersPerSize; ++i) {
        auto& tower = Sprite(scene, std::string(name) + " " + std::to_string(i + 1), &parent,
                             origin + Vec3{TowerSpacing * i, 0, 0}, sprite, size, order);
        auto& rotor = Sprite(scene, "Rotor", &tower, {0, size.y * 0.45f, 0}, Sprites::WindRotor, rotorSize, order + 1);
        rotor.AddComponent<WindRotor>().degreesPerSecond = RotorDegreesPerSecond;
        tower.SetActive(false);  // raised by the houses
    }
}

void BuildWindTowers(Scene& scene, GameObject& world) {
    auto& towers = scene.CreateObject("Wind Towers", &world);
    auto& smallParent = scene.CreateObject("Small Towers", &towers);
    auto& bigParent = scene.CreateObject("Big Towers", &towers);
    BuildTowerRow(scene, smallParent, "Small Tower", SmallTowersOrigin, Sprites::WindTowerSmall, SmallTowerSize,
                  SmallRotorSize, SortBuilding + 2);
    BuildTowerRow(scene, bigParent, "Big Tower", BigTowersOrigin, Sprites::WindTowerBig, BigTowerSize, BigRotorSize,
                  SortBuilding + 1);
    auto& windTowers = towers.AddComponent<WindTowers>();
    windTowers.SmallTowersParent = &smallParent.transform();
    windTowers.BigTowersParent = &bigParent.transform();
}

// The cables' owner, with a group for the trunk lines of the regions and one for the houses' lines.
Cables& BuildCables(Scene& scene, GameObject& world) {
    auto& object = scene.CreateObject("Cables", &world);
    auto& cables = object.AddComponent<Cables>();
    cables.NoHumCables = std::make_shared<zt::Material>(zt::Material{Sprites::CableTexture, CableColor});
    cables.HummingCables = std::make_shared<zt::Material>(zt::Material{Sprites::CableTexture, HummingColor});
    auto& hum = object.AddComponent<AnimatedLine>();
    hum.uvAnimationTileX = HumTiles;
    hum.framesPerSecond = HumFramesPerSecond;
    hum.HumMaterial = cables.HummingCables;
    auto& boosted = object.AddComponent<CablesVFX>();
    boosted.CablesInstance = &cables;
    boosted.HummingCablesBoost = std::make_shared<zt::Material>(zt::Material{Sprites::CableTexture, BoostedHumColor});
    boosted.NoHumCablesBoost = std::make_shared<zt::Material>(zt::Material{Sprites::CableTexture, BoostedBodyColor});
    auto& boostedHum = object.AddComponent<AnimatedBoostedLine>();
    boostedHum.uvAnimationTileX = HumTiles;
    boostedHum.framesPerSecond = BoostedHumFramesPerSecond;
    boostedHum.HumMaterial_Boosted = boosted.HummingCablesBoost;
    cables.CablesRegionsParent = &scene.CreateObject("CablesRegionsParent", &object).transform();
    cables.CablesHousesParent = &scene.CreateObject("CablesHousesParent", &object).transform();
    return cables;
}

Train& BuildTrain(Scene& scene, GameObject& world) {
    auto& object = scene.CreateObject("Train", &world);
    object.transform().localPosition = TrainRestingPlace;
    auto& train = object.AddComponent<Train>();
    train.UnlockCost = Balance::TrainUnlockCost;
    train.BaseCost = Balance::TrainBaseCost;
    train.BaseIncome = Balance::TrainBaseIncome;
    train.CostGrowthRate = Balance::TrainCostGrowth;
    train.incomeMultiplier = Balance::TrainIncomeMultiplier;
    return train;
}
}  // namespace

WorldParts BuildWorld(Scene& scene) {
    Managers managers = BuildManagers(scene);
    auto& world = scene.CreateObject("World");
    zt::Transform& firstView = BuildViews(scene, world, managers.controlRoom);
    auto& plant = BuildPowerPlant(scene, world, managers.object);
    BuildWindTowers(scene, world);
    Cables& cables = BuildCables(scene, world);
    Train& train = BuildTrain(scene, world);
    auto& control = managers.object.AddComponent<SubstationsControl>();
    auto& record = managers.object.AddComponent<PlayerData>();
    // Region 1's trunk line starts at the plant, each next one at the substation before it.
    Vec3 feed = PowerPlantPosition + Vec3{PowerPlantSize.x * 0.4f, PowerPlantSize.y * 0.1f, 0};
    // A braced list is evaluated in order: the regions are built one after the other.
    WorldParts parts{managers.controlRoom, managers.spriteChanger, managers.loading, managers.notifications,
                      managers.offline,     record,                 firstView,        plant,
                      train,            managers.thieves, cables,
                      {BuildRegion(scene, world, cables, control, 0, feed), BuildRegion(scene, world, cables, control, 1, feed),
                       BuildRegion(scene, world, cables, control, 2, feed), BuildRegion(scene, world, cables, control, 3, feed)}};
    // The line starts at region 1, the first region of every game.
    train.FirstTrainStation = &parts.regions[0].trainStation;
    return parts;
}
