#include <algorithm>
#include <string>

#include "boost/CarStation.h"
#include "boost/TrainStation.h"
#include "economy/Distribution.h"
#include "economy/HouseAllignment.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "hazards/Cables.h"
#include "hazards/RegionVoltammeter.h"
#include "platform/BoxCollider.h"
#include "platform/ParticleSystem.h"
#include "scene/Balance.h"
#include "scene/Sprites.h"
#include "scene/WorldBuilders.h"
#include "scene/WorldKit.h"

using namespace WorldKit;
using zt::Color;
using zt::GameObject;
using zt::Scene;
using zt::Vec2;
using zt::Vec3;

namespace {
// Substations sit above their houses, right of the view's centre line.
constexpr Vec3 SubstationOffset{3.9f, 3.4f, 0};  // from a region view (region 1: beside the plant)
constexpr Vec3 FirstSubstationOffset{2.6f, -1.0f, 0};
constexpr Vec2 SubstationSize{1.8f, 1.8f};
constexpr Vec2 BillboardSize{2.2f, 0.9f};  // wide enough for a region's income in large digits
// A block spans five half-steps of rows plus a house, and a gap; a region is one to four blocks.
constexpr float BlockHeight = 3.15f;
// The first block's top-left house, relative to the region view; blocks stack downwards, their roofs
// clear of the trunk line that crosses the top of the view.
constexpr Vec3 FirstBlockOffset{-2.9f, 2.3f, 0};
// Blocks end this far below the view's centre, over the security poles by the road; a region past the
// first with more blocks than that room holds has smaller houses (region 1's one block stands beside them).
constexpr float LowestBlockBottom = -5.7f;
constexpr float BlockReachAbove = 1.08f, BlockReachBelow = 2.08f;  // a block's houses round its top-left one
constexpr Vec3 FirstRegionBlockOffset{-2.9f, -4.2f, 0};  // region 1 keeps the upper half for the plant
// Cables: a little thicker for the trunk lines to the substations.
constexpr float HouseCableWidth = 0.04f;
constexpr float RegionCableWidth = 0.08f;
constexpr float PoleHeight = 1.6f;
constexpr float TrunkPoleAlong = 0.35f;
constexpr float PoleWidth = 0.3f;
// A house lighting up throws a handful of sparks, over in a moment.
constexpr int HouseBurstParticles = 24;
constexpr float HouseBurstSeconds = 0.6f;
const Color HouseBurstColor = Color::Rgb(0xfff3a0);

CarStation& BuildCarStation(Scene& scene, GameObject& sub, int r) {
    auto& station = scene.CreateObject("CarStation " + RegionNumber(r + 1), &sub).AddComponent<CarStation>();
    station.ID = r;
    station.UnlockCost = Balance::CarStationUnlockCost[r];
    station.BaseCost = Balance::CarStationBaseCost(r);
    station.BaseIncome = Balance::CarStationBaseIncome[r];
    station.CostGrowthRate = Balance::CarStationCostGrowth;
    station.IncomeMultiplier = Balance::CarStationIncomeMultiplier;
    return station;
}

// The houses of region r, block under block, under the substation standing at `at`.
GameObject& BuildDistribution(Scene& scene, GameObject& sub, int r, Vec3 at) {
    auto& object = scene.CreateObject("Distribution", &sub);
    const Vec3 first = r == 0 ? FirstRegionBlockOffset : FirstBlockOffset;
    object.transform().localPosition = first + ViewCentre(r) - at;
    const int blocks = Balance::HousesPerRegion[r] / HousesPerBlock;
    const float room = first.y + BlockReachAbove - LowestBlockBottom;
    const float scale = r == 0 ? 1.f : std::min(1.f, room / (BlockHeight * (blocks - 1) + BlockReachAbove + BlockReachBelow));
    object.transform().localScale = {scale, scale, 1};
    for (int b = 0; b < blocks; ++b) {
        auto type = static_cast<HouseType>((r * 3 + b * 5 + 2) % 8);  // each block its own kind of house
        BuildBlock(scene, object, b, {0, -BlockHeight * b, 0}, type, b * HousesPerBlock);
    }
    auto& distribution = object.AddComponent<Distribution>();
    distribution.HouseCounts = Balance::HousesPerRegion[r];
    auto& burst = Burst(scene, "HouseUnlockVFX", &object, HouseBurstColor, HouseBurstParticles, HouseBurstSeconds);
    burst.spread = 6.3f;
    burst.startSpeedMin = 1.2f, burst.startSpeedMax = 2.6f;
    burst.gravity = 2.5f;
    burst.startLifetime = 0.6f;
    burst.startSize = 0.26f, burst.endSize = 0.08f;
    distribution.HouseUnlockVFX = &burst;
    return object;
}

// The trunk line from `feed` (the plant or the previous substation) to the substation at `at`, over a
// pole a third of the way, left of the region's houses.
void BuildTrunkLine(Scene& scene, GameObject& region, Cables& cables, int r, Vec3 feed, Vec3 at) {
    auto& trunk = scene.CreateObject("Region" + RegionNumber(r + 1) + " Cables", &cables.CablesRegionsParent->gameObject());
    Vec3 poleTop{0, PoleHeight, 0};
    Vec3 mid = feed + (at - feed) * TrunkPoleAlong;
    Sprite(scene, "Pole", &region, mid - Vec3{0, PoleHeight * 0.5f, 0}, Sprites::Pole, {PoleWidth, PoleHeight}, SortCable - 1);
    Cable(scene, "Cable", &trunk, feed, mid + poleTop * 0.5f, RegionCableWidth, cables.NoHumCables);
    Cable(scene, "Cable", &trunk, mid + poleTop * 0.5f, at + Vec3{0, 0.4f, 0}, RegionCableWidth, cables.NoHumCables);
}

// A line from the substation at `at` to every house, grouped per house in lighting order.
void BuildHouseCables(Scene& scene, GameObject& distribution, Cables& cables, int r, Vec3 at) {
    const Vec3 subFeed = at - Vec3{0, SubstationSize.y * 0.4f, 0};
    auto& parent = cables.CablesHousesParent->gameObject();
    int houseIndex = 0;
    for (auto* block : distribution.transform().children()) {
        if (!block->gameObject().GetComponent<HouseAllignment>()) continue;
        for (int i = 0; i < HousesPerBlock; ++i) {
            auto& group = scene.CreateObject("House" + RegionNumber(r + 1) + "-" + std::to_string(++houseIndex), &parent);
            Cable(scene, "Cable", &group, subFeed, block->TransformPoint(HouseSpot(i) + Vec3{0, 0.5f, 0}), HouseCableWidth,
                  cables.NoHumCables);
        }
    }
}
}  // namespace

RegionParts BuildRegion(Scene& scene, GameObject& world, Cables& cables, SubstationsControl& control, int r, Vec3& feed) {
    const std::string number = RegionNumber(r + 1);
    auto& region = scene.CreateObject("Region" + number, &world);
    auto& load = region.AddComponent<RegionVoltammeter>();
    const Vec3 at = ViewCentre(r) + (r == 0 ? FirstSubstationOffset : SubstationOffset);
    auto& sub = Sprite(scene, "Substation " + number, &region, at, Sprites::Substation, SubstationSize, SortBuilding);
    sub.AddComponent<zt::BoxCollider>().size = SubstationSize;
    auto& substation = sub.AddComponent<Substation>();
    substation.ID = r + 1;
    substation.eachHouseIncome = Balance::EachHouseIncome[r];
    control.Substations.push_back(&substation);
    auto& billboard = Sprite(scene, "Billboard", &sub, {0, SubstationSize.y * 0.9f, 0}, Sprites::Billboard, BillboardSize,
                             SortBuilding + 3);
    auto& carStation = BuildCarStation(scene, sub, r);
    auto& trainStation = scene.CreateObject("TrainStation " + number, &sub).AddComponent<TrainStation>();
    auto& distribution = BuildDistribution(scene, sub, r, at);
    BuildTrunkLine(scene, region, cables, r, feed, at);
    feed = at + Vec3{0.6f, 0.4f, 0};
    BuildHouseCables(scene, distribution, cables, r, at);
    return {region, load, substation, billboard.transform(), carStation, trainStation};
}
