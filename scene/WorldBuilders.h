#pragma once
#include <memory>

#include "economy/HouseType.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "scene/WorldParts.h"

class Cables;
class SubstationsControl;

// The parts of the world, each in its own file; World.cpp puts them together.

// scene/Landscape.cpp: the sky, hills, ground, road, trees and cloud of one view; `seed` shifts them a
// little so that no two views look alike.
void BuildLandscape(zt::Scene& scene, zt::GameObject& parent, zt::Vec3 view, int seed);

// scene/Houses.cpp: houses come in blocks of ten: eight laid out by HouseAllignment in rows of two,
// three and three, and two more as a fourth row that continues the staircase.
inline constexpr int HousesPerBlock = 10;
// Where house i of a block stands, relative to its top-left house.
zt::Vec3 HouseSpot(int i);
// A block of ten houses of one type; its top-left house is at `at` (relative to the distribution).
void BuildBlock(zt::Scene& scene, zt::GameObject& distribution, int blockIndex, zt::Vec3 at, HouseType type,
                int firstIndex);

// scene/Region.cpp: region r (0 to 3): its substation, car and train stations, houses and cables. `feed`
// is where its trunk line starts; it is moved on to where the next region's starts.
RegionParts BuildRegion(zt::Scene& scene, zt::GameObject& world, Cables& cables, SubstationsControl& control, int r,
                        zt::Vec3& feed);
