#include <array>
#include <memory>
#include <string>

#include "boost/CarStation.h"
#include "boost/Train.h"
#include "boost/TrainStation.h"
#include "core/GameManager.h"
#include "core/OfflineManager.h"
#include "core/PlayerData.h"
#include "core/UILoading.h"
#include "economy/Bank.h"
#include "economy/Distribution.h"
#include "economy/ElectricityManagement.h"
#include "economy/House.h"
#include "economy/HouseAllignment.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "economy/WindRotor.h"
#include "economy/WindTowers.h"
#include "effects/HousesVFX.h"
#include "effects/VFXManager.h"
#include "hazards/Cables.h"
#include "hazards/RegionVoltammeter.h"
#include "hazards/Robbery.h"
#include "notifications/NotificationEvents.h"
#include "platform/AnimationCurve.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/LineRenderer.h"
#include "platform/Material.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/VirtualCamera.h"
#include "scene/Balance.h"
#include "scene/Scenes.h"
#include "scene/Sprites.h"
#include "tutorials/TutorialFlow.h"
#include "ui/UIControlRoom.h"
#include "ui/UISpriteChanger.h"

using zt::Color;
using zt::GameObject;
using zt::Scene;
using zt::Vec2;
using zt::Vec3;

namespace {

// ---- Landscape: the horizon sits a little above the middle of each view, under the plant ----
constexpr Vec3 SkyOffset{0, 3, 10};
constexpr Vec2 SkySize{13, 14};  // wider than a view so blends between views never show its edge
// Views of plain land after the last region: a 16:9 screen held sideways is 2.6 views wide.
constexpr int SceneryViewsAfterLast = 2;
// Land before region 1 reaches past the first game's opening view, 99.3 units to the left, so the greeting
// stands over the countryside and the glide back to the plant crosses it.
constexpr int SceneryViewsBeforeFirst = 9;
constexpr Vec3 BackHillOffset{-2.5f, -0.2f, 9};
constexpr Vec2 BackHillSize{9, 4};
constexpr Vec3 FrontHillOffset{3.0f, 0.4f, 9};
constexpr Vec2 FrontHillSize{7, 3.2f};
const Color BackHillColor = Color::Rgb(0x7fbf6a);
const Color FrontHillColor = Color::Rgb(0x8fcf78);
constexpr Vec3 GroundOffset{0, -5.5f, 9};  // its top edge is the horizon
constexpr Vec2 GroundSize{13, 12};
constexpr Vec3 RoadOffset{0, -9.0f, 8};  // along the bottom edge, under the trees
constexpr Vec2 RoadSize{13, 0.9f};
constexpr int TreesPerView = 4;
constexpr float TreeSpacing = 3.3f;
constexpr float TreeLineY = -8.2f;
constexpr Vec2 TreeSize{1.1f, 1.5f};
constexpr Vec3 CloudOffset{-4.2f, 4.7f, 5};  // in the strip of sky between the HUD and the hills
constexpr Vec2 CloudSize{2.6f, 1.2f};

// ---- Layout (world units; the camera shows 19.2 units upright and about 10.8 across) ----
// Region views side by side, one screen and a margin apart; region 1 shares its view with the plant.
constexpr std::array<Vec3, 4> RegionViews = {Vec3{0, 0, -10}, Vec3{13, 0, -10}, Vec3{26, 0, -10}, Vec3{39, 0, -10}};
constexpr float RegionViewSize = 9.6f;  // the opening view's orthographic size
// The HUD's strips cover the top 4 units of every view, so the plant and its towers stand below them.
constexpr Vec3 PowerPlantPosition{-2.6f, 1.6f, 0};
constexpr Vec2 PowerPlantSize{4.2f, 4.2f};
// Substations sit above their houses, right of the view's centre line.
constexpr Vec3 SubstationOffset{3.9f, 3.4f, 0};  // from a region view (region 1: beside the plant)
constexpr Vec3 FirstSubstationOffset{2.6f, -1.0f, 0};
constexpr Vec2 SubstationSize{1.8f, 1.8f};
constexpr Vec2 BillboardSize{2.2f, 0.9f};  // wide enough for a region's income in large digits
// Houses come in blocks of ten: eight laid out by HouseAllignment in rows of two, three and three,
// and two more as a fourth row that continues the staircase. A region is one to four blocks.
constexpr int HousesPerBlock = 10;
constexpr float HouseStepX = 1.25f;  // one house width apart along a row
constexpr float HouseStepY = 0.5f;   // rows climb to the right, so the block reads as a slope of roofs
constexpr Vec2 HouseSize{1.15f, 1.15f};
constexpr float BlockHeight = 3.15f;  // a block spans five half-steps of rows plus a house, and a gap
// The first block's top-left house, relative to the region view; blocks stack downwards.
constexpr Vec3 FirstBlockOffset{-2.9f, 3.0f, 0};
constexpr Vec3 FirstRegionBlockOffset{-2.9f, -4.2f, 0};  // region 1 keeps the upper half for the plant
// The window light sits on the lower half of the house front.
constexpr Vec3 WindowOffset{0.18f, -0.12f, 0};
constexpr Vec2 WindowSize{0.42f, 0.36f};
// A dark house is grey-blue: its shape still reads against the ground, plainly unlit beside the warm lit ones.
const Color HouseOffColor{0.55f, 0.62f, 0.75f, 1};
// Block tints (HouseAllignment gives a block one colour): soft pastels that read well when lit.
constexpr std::array<unsigned, 6> BlockTints = {0xffffff, 0xfff1dc, 0xe4f3ff, 0xf6e6ff, 0xe6ffe9, 0xfff8c8};
// Window flicker: a slow candle-like wobble per type, between half and full brightness.
constexpr float FlickerSpeed = 0.6f;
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
// Cables: thin dark lines, a little thicker for the trunk lines to the substations.
constexpr float HouseCableWidth = 0.04f;
constexpr float RegionCableWidth = 0.08f;
constexpr float PoleHeight = 1.6f;
constexpr float PoleWidth = 0.3f;
const Color CableColor = Color::Rgb(0x2b2b33);
const Color HummingColor = Color::Rgb(0x6fd8ff);
// Sorting: sky, hills, ground, trees, cables, buildings, houses, effects.
constexpr int SortSky = -100, SortHill = -90, SortGround = -80, SortTree = -40, SortCable = -20, SortBuilding = 0,
              SortHouse = 10, SortEffect = 60;
// The light effect of a lit house: a soft glow around it.
constexpr Vec2 HouseGlowSize{2.0f, 2.0f};
const Color HouseGlowColor{1, 0.95f, 0.7f, 0.8f};
// A warm window light, unseen until the house is lit and its flicker sets the alpha.
const Color WindowColor{1, 0.9f, 0.5f, 0};
// The money pop-up shows for this long, then hides itself.
constexpr float PopUpSeconds = 1.2f;
constexpr Vec2 PopUpSize{0.7f, 0.7f};
// A house lighting up throws a handful of sparks, the plant a smaller puff, both over in a moment.
constexpr int HouseBurstParticles = 24;
constexpr int PlantBurstParticles = 14;
constexpr float BurstSeconds = 0.6f;
const Color PlantBurstColor = Color::Rgb(0xffe27a);
const Color HouseBurstColor = Color::Rgb(0xfff3a0);

GameObject& Sprite(Scene& scene, const std::string& name, GameObject* parent, Vec3 at, const char* sprite, Vec2 size,
                   int order, Color color = {}) {
    auto& o = scene.CreateObject(name, parent);
    o.transform().localPosition = at;
    auto& r = o.AddComponent<zt::SpriteRenderer>();
    r.sprite = sprite;
    r.size = size;
    r.sortingOrder = order;
    r.color = color;
    return o;
}

zt::LineRenderer& Cable(Scene& scene, const std::string& name, GameObject* parent, Vec3 from, Vec3 to, float width,
                        const std::shared_ptr<zt::Material>& material) {
    auto& o = scene.CreateObject(name, parent);
    auto& line = o.AddComponent<zt::LineRenderer>();
    Vec3 middle = (from + to) * 0.5f;
    middle.y -= 0.15f;  // cables sag a little between their ends
    line.positions = {from, middle, to};
    line.widthMultiplier = width;
    line.startColor = line.endColor = CableColor;
    line.sortingOrder = SortCable;
    line.sharedMaterial = material;
    return line;
}

const char* HouseSprite(HouseType type) {
    static constexpr const char* Names[] = {"house_A", "house_B", "house_C", "house_D",
                                            "house_E", "house_F", "house_G", "house_H"};
    return Names[static_cast<int>(type)];
}

void Burst(zt::ParticleSystem& particles, int count) {
    particles.rateOverTime = 0;
    particles.burstCount = count;
    particles.duration = BurstSeconds;
}

zt::AnimationCurve Flicker(float low, float period) {
    return zt::AnimationCurve({{0, 1}, {period * 0.3f, low}, {period * 0.55f, 0.9f}, {period * 0.8f, low + 0.2f}, {period, 1}});
}

GameObject& HouseGlow(Scene& scene, GameObject* parent) {
    return Sprite(scene, "LightsOnVFX", parent, {}, Sprites::HouseGlow, HouseGlowSize, SortHouse - 2, HouseGlowColor);
}

GameObject& MoneyPopUp(Scene& scene, GameObject* parent) {
    auto& o = Sprite(scene, "PopUpMoneyVFX", parent, {}, Sprites::MoneyPopUp, PopUpSize, SortEffect);
    auto& animator = o.AddComponent<zt::Animator>();
    animator.AddState("PopUp", PopUpSeconds);
    animator.defaultState = "PopUp";
    animator.onStateExit = [&o](const std::string&) { o.SetActive(false); };
    return o;
}

// Where house i of a block stands: rows of two, three, three and two, each row one step down and to
// the right of the previous one. HouseAllignment places the first eight this way; the scene places the
// last two and aims the house cables with it.
Vec3 HouseSpot(int i) {
    static constexpr int RowOf[HousesPerBlock] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3};
    static constexpr int FirstOfRow[] = {0, 2, 5, 8};
    const int row = RowOf[i], j = i - FirstOfRow[row];
    return {(row + j) * HouseStepX, (j - row) * HouseStepY, 0};
}

// One house: the body, its window (child 0, for the flickering types) and what it shows when lit.
GameObject& BuildHouse(Scene& scene, GameObject& block, int index, HouseType type) {
    // Lower houses stand in front of the row behind them.
    const int order = SortHouse + 2 * static_cast<int>(-HouseSpot(index % HousesPerBlock).y / HouseStepY + HousesPerBlock);
    auto& o = Sprite(scene, "House " + std::to_string(index + 1), &block, {}, HouseSprite(type), HouseSize, order);
    o.tag = "House";
    o.AddComponent<zt::BoxCollider>().size = HouseSize;
    auto& house = o.AddComponent<House>();
    house.HouseType = type;
    house.OffColor = HouseOffColor;
    house.animateSpeed = FlickerSpeed;
    house.animateValue = 0.13f * index;  // neighbours do not flicker in step
    house.LightsOnVFX = HouseGlow;
    house.PopUpMoneyVFX = MoneyPopUp;
    if (HasWindowLight(type))
        Sprite(scene, "Window", &o, WindowOffset, Sprites::HouseWindow, WindowSize, order + 1, WindowColor);
    return o;
}

// A block of ten houses of one type; its top-left house is at `at` (relative to the distribution).
void BuildBlock(Scene& scene, GameObject& distribution, int blockIndex, Vec3 at, HouseType type, int firstIndex) {
    auto& block = scene.CreateObject("Houses " + std::to_string(blockIndex + 1), &distribution);
    block.transform().localPosition = at;
    for (int i = 0; i < HousesPerBlock; ++i) {
        auto& house = BuildHouse(scene, block, firstIndex + i, type);
        if (i >= HouseAllignment::HousesPlaced) house.transform().localPosition = HouseSpot(i);
    }
    auto& layout = block.AddComponent<HouseAllignment>();
    layout.XoffSet = HouseStepX;
    layout.Yoffset = HouseStepY;
    layout.RandomColor = Color::Rgb(BlockTints[blockIndex % BlockTints.size()]);
}

// The hill, ground and trees of one view; `seed` shifts them a little so no two views look alike.
void BuildLandscape(Scene& scene, GameObject& parent, Vec3 view, int seed) {
    Sprite(scene, "Sky", &parent, view + SkyOffset, Sprites::Sky, SkySize, SortSky);
    Sprite(scene, "Hill", &parent, view + BackHillOffset + Vec3{seed * 0.7f, 0, 0}, Sprites::Hill, BackHillSize, SortHill,
           BackHillColor);
    Sprite(scene, "Hill", &parent, view + FrontHillOffset - Vec3{seed * 0.5f, 0, 0}, Sprites::Hill, FrontHillSize,
           SortHill, FrontHillColor);
    Sprite(scene, "Ground", &parent, view + GroundOffset, Sprites::Ground, GroundSize, SortGround);
    Sprite(scene, "Road", &parent, view + RoadOffset, Sprites::Road, RoadSize, SortGround + 1);
    for (int i = 0; i < TreesPerView; ++i) {
        Vec3 at{-5.0f + TreeSpacing * i + 0.4f * ((seed + i) % 3), TreeLineY + 0.3f * ((seed * 3 + i) % 2), 0};
        Sprite(scene, "Tree", &parent, view + at, Sprites::Tree, TreeSize, SortTree);
    }
    Sprite(scene, "Cloud", &parent, view + CloudOffset + Vec3{seed * 1.3f, 0, 0}, Sprites::Cloud, CloudSize, SortHill + 1);
}

zt::Animator& TowerAnimator(GameObject& rotor) {
    auto& animator = rotor.AddComponent<zt::Animator>();
    animator.AddState("Spin");
    animator.defaultState = "Spin";
    animator.SetFloat("ExtraWindSpeed", 1);
    rotor.AddComponent<WindRotor>().degreesPerSecond = RotorDegreesPerSecond;
    return animator;
}

void BuildTowers(Scene& scene, GameObject& parent, const char* name, Vec3 origin, const char* sprite, Vec2 size,
                 Vec2 rotorSize, int order) {
    for (int i = 0; i < TowersPerSize; ++i) {
        auto& tower = Sprite(scene, std::string(name) + " " + std::to_string(i + 1), &parent,
                             origin + Vec3{TowerSpacing * i, 0, 0}, sprite, size, order);
        auto& rotor = Sprite(scene, "Rotor", &tower, {0, size.y * 0.45f, 0}, Sprites::WindRotor, rotorSize, order + 1);
        TowerAnimator(rotor);
        tower.SetActive(false);  // raised by the houses
    }
}

}  // namespace

void BuildWorld(Scene& scene) {
    auto& managers = scene.CreateObject("Managers");
    managers.AddComponent<GameManager>();
    managers.AddComponent<Bank>();
    managers.AddComponent<OfflineManager>().OfflineLimitSeconds = Balance::OfflineLimitSeconds;
    managers.AddComponent<UILoading>().LoadingCurve = zt::AnimationCurve::EaseInOut(0, 0, 1, 1);
    managers.AddComponent<TutorialFlow>();
    managers.AddComponent<NotificationEvents>();
    managers.AddComponent<Robbery>();
    managers.AddComponent<UISpriteChanger>();
    auto& controlRoom = managers.AddComponent<UIControlRoom>();
    auto& houseCurves = managers.AddComponent<HousesVFX>();
    houseCurves.C = Flicker(0.55f, 2.0f);
    houseCurves.D = Flicker(0.65f, 2.6f);
    houseCurves.E = Flicker(0.5f, 1.7f);
    houseCurves.F = Flicker(0.7f, 3.1f);
    houseCurves.G = Flicker(0.6f, 2.2f);
    houseCurves.H = Flicker(0.45f, 2.9f);

    auto& world = scene.CreateObject("World");
    for (int r = 0; r < 4; ++r) {
        auto& view = scene.CreateObject("CM Region 0" + std::to_string(r + 1), &world);
        view.transform().localPosition = RegionViews[r];
        auto& camera = view.AddComponent<zt::VirtualCamera>();
        camera.orthographicSize = RegionViewSize;
        camera.Priority = r == 0 ? 1 : 0;
        controlRoom.regionsVirtualCameras[r] = &camera;
        BuildLandscape(scene, world, RegionViews[r] - Vec3{0, 0, RegionViews[r].z}, r);
    }
    // Land beyond the first and the last region, so that neither the opening view nor a wide screen sees an edge.
    const Vec3 step = RegionViews[1] - RegionViews[0];
    for (int k = 1; k <= SceneryViewsBeforeFirst; ++k) {
        Vec3 before = RegionViews[0] - step * static_cast<float>(k);
        BuildLandscape(scene, world, before - Vec3{0, 0, before.z}, 3 + k);
    }
    for (int k = 1; k <= SceneryViewsAfterLast; ++k) {
        Vec3 after = RegionViews[3] + step * static_cast<float>(k);
        BuildLandscape(scene, world, after - Vec3{0, 0, after.z}, 5 + k);
    }

    // The power plant, its wind towers and its burst when a house lights up.
    auto& plant = Sprite(scene, "Power Plant", &world, PowerPlantPosition, Sprites::PowerPlant, PowerPlantSize, SortBuilding);
    plant.AddComponent<zt::BoxCollider>().size = PowerPlantSize;
    auto& power = plant.AddComponent<ElectricityManagement>();
    power.BaseProduction = Balance::BaseProduction;
    power.BaseCost = Balance::BaseCost;
    power.ProductionMultiplier = Balance::StartProductionMultiplier;
    auto& burst = scene.CreateObject("HouseUnlockVfxOnPowerPlant", &plant);
    auto& burstParticles = burst.AddComponent<zt::ParticleSystem>();
    burstParticles.startColor = PlantBurstColor;
    Burst(burstParticles, PlantBurstParticles);
    managers.AddComponent<VFXManager>().HouseUnlockVfxOnPowerPlant = &burstParticles;

    auto& towers = scene.CreateObject("Wind Towers", &world);
    auto& smallParent = scene.CreateObject("Small Towers", &towers);
    auto& bigParent = scene.CreateObject("Big Towers", &towers);
    BuildTowers(scene, smallParent, "Small Tower", SmallTowersOrigin, Sprites::WindTowerSmall, SmallTowerSize,
                SmallRotorSize, SortBuilding + 2);
    BuildTowers(scene, bigParent, "Big Tower", BigTowersOrigin, Sprites::WindTowerBig, BigTowerSize, BigRotorSize,
                SortBuilding + 1);
    auto& windTowers = towers.AddComponent<WindTowers>();
    windTowers.SmallTowersParent = &smallParent.transform();
    windTowers.BigTowersParent = &bigParent.transform();

    // Cables: a trunk line per region, and one line per house in lighting order.
    auto& cablesObject = scene.CreateObject("Cables", &world);
    auto& cables = cablesObject.AddComponent<Cables>();
    cables.NoHumCables = std::make_shared<zt::Material>(zt::Material{Sprites::CableTexture, CableColor});
    cables.HummingCables = std::make_shared<zt::Material>(zt::Material{Sprites::CableTexture, HummingColor});
    auto& regionCables = scene.CreateObject("CablesRegionsParent", &cablesObject);
    auto& houseCables = scene.CreateObject("CablesHousesParent", &cablesObject);
    cables.CablesRegionsParent = &regionCables.transform();
    cables.CablesHousesParent = &houseCables.transform();

    auto& trainObject = scene.CreateObject("Train", &world);
    trainObject.AddComponent<Train>();

    auto& control = managers.AddComponent<SubstationsControl>();
    auto& record = managers.AddComponent<PlayerData>();
    Vec3 feed = PowerPlantPosition + Vec3{PowerPlantSize.x * 0.4f, PowerPlantSize.y * 0.1f, 0};
    for (int r = 0; r < 4; ++r) {
        const std::string number = "0" + std::to_string(r + 1);
        const Vec3 view = RegionViews[r] - Vec3{0, 0, RegionViews[r].z};
        auto& region = scene.CreateObject("Region" + number, &world);
        region.AddComponent<RegionVoltammeter>();
        const Vec3 at = view + (r == 0 ? FirstSubstationOffset : SubstationOffset);
        auto& sub = Sprite(scene, "Substation " + number, &region, at, Sprites::Substation, SubstationSize, SortBuilding);
        sub.AddComponent<zt::BoxCollider>().size = SubstationSize;
        auto& station = sub.AddComponent<Substation>();
        station.ID = r + 1;
        station.eachHouseIncome = Balance::EachHouseIncome[r];
        control.Substations.push_back(&station);
        record.Substations[r] = &station;
        Sprite(scene, "Billboard", &sub, {0, SubstationSize.y * 0.9f, 0}, Sprites::Billboard, BillboardSize, SortBuilding + 3);

        auto& carStation = scene.CreateObject("CarStation " + number, &sub);
        auto& carStationComponent = carStation.AddComponent<CarStation>();
        carStationComponent.ID = r;
        record.CarStations[r] = &carStationComponent;
        auto& trainStation = scene.CreateObject("TrainStation " + number, &sub);
        trainStation.AddComponent<TrainStation>();

        auto& distributionObject = scene.CreateObject("Distribution", &sub);
        distributionObject.transform().localPosition = (r == 0 ? FirstRegionBlockOffset + view : FirstBlockOffset + view) - at;
        const int blocks = Balance::HousesPerRegion[r] / HousesPerBlock;
        for (int b = 0; b < blocks; ++b) {
            auto type = static_cast<HouseType>((r * 3 + b * 5 + 2) % 8);  // each block its own kind of house
            BuildBlock(scene, distributionObject, b, {0, -BlockHeight * b, 0}, type, b * HousesPerBlock);
        }
        auto& distribution = distributionObject.AddComponent<Distribution>();
        distribution.HouseCounts = Balance::HousesPerRegion[r];
        auto& unlockBurst = scene.CreateObject("HouseUnlockVFX", &distributionObject);
        auto& unlockParticles = unlockBurst.AddComponent<zt::ParticleSystem>();
        unlockParticles.startColor = HouseBurstColor;
        Burst(unlockParticles, HouseBurstParticles);
        distribution.HouseUnlockVFX = &unlockParticles;

        // The trunk line from the plant (or the previous substation) to this one, over a pole half-way.
        auto& trunk = scene.CreateObject("Region" + number + " Cables", &regionCables);
        Vec3 poleTop{0, PoleHeight, 0};
        Vec3 mid = (feed + at) * 0.5f;
        Sprite(scene, "Pole", &region, mid - Vec3{0, PoleHeight * 0.5f, 0}, Sprites::Pole, {PoleWidth, PoleHeight}, SortCable - 1);
        Cable(scene, "Cable", &trunk, feed, mid + poleTop * 0.5f, RegionCableWidth, cables.NoHumCables);
        Cable(scene, "Cable", &trunk, mid + poleTop * 0.5f, at + Vec3{0, 0.4f, 0}, RegionCableWidth, cables.NoHumCables);
        feed = at + Vec3{0.6f, 0.4f, 0};

        // A line from the substation to every house, grouped per house in lighting order.
        const Vec3 subFeed = at - Vec3{0, SubstationSize.y * 0.4f, 0};
        int houseIndex = 0;
        for (auto* block : distributionObject.transform().children()) {
            if (!block->gameObject().GetComponent<HouseAllignment>()) continue;
            for (int i = 0; i < HousesPerBlock; ++i) {
                auto& group = scene.CreateObject("House" + number + "-" + std::to_string(++houseIndex), &houseCables);
                Cable(scene, "Cable", &group, subFeed, block->position() + HouseSpot(i) + Vec3{0, 0.5f, 0},
                      HouseCableWidth, cables.NoHumCables);
            }
        }
    }
}
