#include "scene/Sprites.h"
#include "scene/WorldBuilders.h"
#include "scene/WorldKit.h"

using WorldKit::Sprite;
using zt::Color;
using zt::Vec2;
using zt::Vec3;

namespace {
// The horizon sits a little above the middle of each view, under the plant.
constexpr Vec3 SkyOffset{0, 3, 10};
constexpr Vec2 SkySize{13, 14};  // wider than a view so blends between views never show its edge
constexpr Vec3 BackHillOffset{-2.5f, -0.2f, 9};
constexpr Vec2 BackHillSize{9, 4};
constexpr Vec3 FrontHillOffset{3.0f, 0.4f, 9};
constexpr Vec2 FrontHillSize{7, 3.2f};
const Color BackHillColor = Color::Rgb(0x7fbf6a);
const Color FrontHillColor = Color::Rgb(0x8fcf78);
constexpr Vec3 GroundOffset{0, -5.5f, 9};  // its top edge is the horizon
constexpr Vec2 GroundSize{13, 12};
// The zoomed-out view of an upright phone sees far above the sky and below the ground: both go on.
constexpr Vec2 FarSize{13, 40};
constexpr Vec3 SkyHighOffset{0, SkyOffset.y + SkySize.y / 2 + FarSize.y / 2, 10};
constexpr Vec3 GroundDeepOffset{0, GroundOffset.y - GroundSize.y / 2 - FarSize.y / 2, 9};
// The view of the whole network on a screen about as tall as wide, with the switches and the BOOST
// button beside the world, sees 86 units above and below the network's middle (1080x1350): the far
// sky's and the deep ground's own colours go on past them, to 110 units.
constexpr Vec2 FurthestSize{13, 60};
constexpr Vec3 SkyTopOffset{0, SkyHighOffset.y + FarSize.y / 2 + FurthestSize.y / 2, 10};
constexpr Vec3 GroundBottomOffset{0, GroundDeepOffset.y - FarSize.y / 2 - FurthestSize.y / 2, 9};
constexpr Vec3 RoadOffset{0, -9.0f, 8};  // along the bottom edge, under the trees
constexpr Vec2 RoadSize{13, 0.9f};
constexpr int TreesPerView = 4;
constexpr float TreeSpacing = 3.3f;
constexpr float TreeLineY = -8.2f;
constexpr Vec2 TreeSize{1.1f, 1.5f};
constexpr Vec3 CloudOffset{-4.2f, 4.7f, 5};  // in the strip of sky between the HUD and the hills
constexpr Vec2 CloudSize{2.6f, 1.2f};
}  // namespace

void BuildLandscape(zt::Scene& scene, zt::GameObject& parent, Vec3 view, int seed) {
    using namespace WorldKit;
    Sprite(scene, "Sky", &parent, view + SkyOffset, Sprites::Sky, SkySize, SortSky);
    Sprite(scene, "Hill", &parent, view + BackHillOffset + Vec3{seed * 0.7f, 0, 0}, Sprites::Hill, BackHillSize, SortHill,
           BackHillColor);
    Sprite(scene, "Hill", &parent, view + FrontHillOffset - Vec3{seed * 0.5f, 0, 0}, Sprites::Hill, FrontHillSize,
           SortHill, FrontHillColor);
    Sprite(scene, "Ground", &parent, view + GroundOffset, Sprites::Ground, GroundSize, SortGround);
    Sprite(scene, "SkyHigh", &parent, view + SkyHighOffset, Sprites::SkyHigh, FarSize, SortSky);
    Sprite(scene, "GroundDeep", &parent, view + GroundDeepOffset, Sprites::GroundDeep, FarSize, SortGround);
    Sprite(scene, "SkyTop", &parent, view + SkyTopOffset, Sprites::SkyTop, FurthestSize, SortSky);
    Sprite(scene, "GroundBottom", &parent, view + GroundBottomOffset, Sprites::GroundBottom, FurthestSize, SortGround);
    Sprite(scene, "Road", &parent, view + RoadOffset, Sprites::Road, RoadSize, SortGround + 1);
    for (int i = 0; i < TreesPerView; ++i) {
        Vec3 at{-5.0f + TreeSpacing * i + 0.4f * ((seed + i) % 3), TreeLineY + 0.3f * ((seed * 3 + i) % 2), 0};
        Sprite(scene, "Tree", &parent, view + at, Sprites::Tree, TreeSize, SortTree);
    }
    Sprite(scene, "Cloud", &parent, view + CloudOffset + Vec3{seed * 1.3f, 0, 0}, Sprites::Cloud, CloudSize, SortHill + 1);
}
