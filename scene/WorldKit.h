#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace zt {
class LineRenderer;
class ParticleSystem;
struct Material;
}  // namespace zt

// What the builders of the world share: where the views stand, how things are layered, and the ways of
// putting something in the world.
namespace WorldKit {

// The camera shows 19.2 units upright and about 10.8 across. Region views stand side by side, one
// screen and a margin apart; region 1 shares its view with the plant.
inline constexpr std::array<zt::Vec3, 4> RegionViews = {zt::Vec3{0, 0, -10}, zt::Vec3{13, 0, -10}, zt::Vec3{26, 0, -10},
                                                        zt::Vec3{39, 0, -10}};
// A region's view shows this half width of the world on any screen: an upright phone's opening view,
// 9.6 units tall at 9:16. Labels over the world are built for that view.
inline constexpr float RegionHalfWidth = 5.4f;
// The centre of region r's view on the ground plane.
inline zt::Vec3 ViewCentre(int r) { return RegionViews[r] - zt::Vec3{0, 0, RegionViews[r].z}; }
// The HUD's strips cover the top 4 units of every view, so the plant and its towers stand below them.
inline constexpr zt::Vec3 PowerPlantPosition{-2.6f, 1.6f, 0};
inline constexpr zt::Vec2 PowerPlantSize{4.2f, 4.2f};

// Sorting: sky, hills, ground, trees, cables, buildings, houses, effects.
inline constexpr int SortSky = -100, SortHill = -90, SortGround = -80, SortTree = -40, SortCable = -20,
                     SortBuilding = 0, SortHouse = 10, SortEffect = 60;
// Cables are thin dark lines that hum in a light blue.
inline const zt::Color CableColor = zt::Color::Rgb(0x2b2b33);
inline const zt::Color HummingColor = zt::Color::Rgb(0x6fd8ff);

// An object showing a sprite of `size` at `at` (relative to its parent).
zt::GameObject& Sprite(zt::Scene& scene, const std::string& name, zt::GameObject* parent, zt::Vec3 at,
                       const char* sprite, zt::Vec2 size, int order, zt::Color color = {});
// A cable from `from` to `to` that sags a little in the middle.
zt::LineRenderer& Cable(zt::Scene& scene, const std::string& name, zt::GameObject* parent, zt::Vec3 from,
                        zt::Vec3 to, float width, const std::shared_ptr<zt::Material>& material);
// A burst: an effect on a new object that gives off `count` particles of `color` at once on every Play,
// none in between, and stops `seconds` after it. How they fly is left to the caller.
zt::ParticleSystem& Burst(zt::Scene& scene, const std::string& name, zt::GameObject* parent, zt::Color color,
                          int count, float seconds);

}  // namespace WorldKit
