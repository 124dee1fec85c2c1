#include "boost/CarStation.h"
#include "boost/Train.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "scene/Builders.h"
#include "scene/Sprites.h"
#include "scene/UiKit.h"
#include "ui/UIWorldFollower.h"

using zt::Vec2;
using zt::Vec3;

namespace {
// A thin bar under the building, about as wide as a substation (canvas units; world offsets).
constexpr Vec2 ChargeBarSize{130, 16};
constexpr Vec3 CarStationBarOffset{0, -1.1f, 0};  // under the substation the station stands at
constexpr Vec3 TrainBarOffset{0, -0.5f, 0};
const zt::Color ChargeColor = zt::Color::Rgb(0xffd45c);  // reads over both the grass and the sky

// The charge bar of a building: an image of the interface filled from the left, that floats under
// the building as the billboards float over theirs, so it is drawn with the rest of the interface.
zt::Image& ChargeBar(zt::Scene& scene, zt::GameObject& layer, zt::Transform& building, Vec3 offset) {
    auto& bar = UiKit::Node(scene, "ChargeImage", layer);
    UiKit::Rect(bar).sizeDelta = ChargeBarSize;
    auto& follow = bar.AddComponent<UIWorldFollower>();
    follow.Target = &building;
    follow.WorldOffset = offset;
    auto& image = UiKit::Picture(bar, Sprites::ProgressFill, ChargeColor);
    image.raycastTarget = false;  // a tap on it reaches the building
    image.type = zt::Image::Type::Filled;
    image.fillMethod = zt::Image::FillMethod::Horizontal;
    image.SetFillAmount(0);
    return image;
}
}  // namespace

void BuildChargeBars(zt::Scene& scene, const WorldParts& world, const HudParts& hud) {
    for (const RegionParts& region : world.regions)
        region.carStation.ChargeImage = &ChargeBar(scene, hud.billboards, region.carStation.transform(), CarStationBarOffset);
    world.train.ChargeImage = &ChargeBar(scene, hud.billboards, world.train.transform(), TrainBarOffset);
}
