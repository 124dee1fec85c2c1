#include "boost/CarStation.h"
#include "boost/Train.h"
#include "boost/TrainStation.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "scene/Builders.h"
#include "scene/Sprites.h"

namespace {
// A thin bar just under the building, about as wide as the building (world units).
constexpr zt::Vec2 ChargeBarOffset{0, -0.8f};
constexpr zt::Vec2 ChargeBarSize{1.2f, 0.15f};

// The charge bar of a building: an image filled from the left, beneath the building.
zt::Image& ChargeBar(zt::Scene& scene, zt::GameObject& building) {
    auto& bar = scene.CreateObject("ChargeImage", &building);
    bar.AddComponent<zt::RectTransform>().Anchor({0.5f, 0.5f}, ChargeBarOffset, ChargeBarSize);
    auto& image = bar.AddComponent<zt::Image>();
    image.sprite = Sprites::Sheet;
    image.type = zt::Image::Type::Filled;
    image.SetFillAmount(0);
    return image;
}
}  // namespace

void BuildChargeBars(zt::Scene& scene, const WorldParts& world) {
    for (const RegionParts& region : world.regions)
        region.carStation.ChargeImage = &ChargeBar(scene, region.carStation.gameObject());
    world.train.ChargeImage = &ChargeBar(scene, world.train.gameObject());
    // The line starts at region 1, the first region of every game.
    world.train.FirstTrainStation = &world.regions[0].trainStation;
}
