#include <string>

#include "economy/House.h"
#include "economy/HouseAllignment.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "scene/Sprites.h"
#include "scene/WorldBuilders.h"
#include "scene/WorldKit.h"

using WorldKit::Sprite;
using WorldKit::SortEffect;
using WorldKit::SortHouse;
using zt::Color;
using zt::GameObject;
using zt::Scene;
using zt::Vec2;
using zt::Vec3;

namespace {
constexpr float HouseStepX = 1.25f;  // one house width apart along a row
constexpr float HouseStepY = 0.5f;   // rows climb to the right, so the block reads as a slope of roofs
constexpr Vec2 HouseSize{1.15f, 1.15f};
// The window light sits on the lower half of the house front.
constexpr Vec3 WindowOffset{0.18f, -0.12f, 0};
constexpr Vec2 WindowSize{0.42f, 0.36f};
// A dark house is grey-blue: its shape still reads against the ground, plainly unlit beside the warm lit ones.
const Color HouseOffColor{0.55f, 0.62f, 0.75f, 1};
// Block tints (HouseAllignment gives a block one colour): soft pastels that read well when lit.
constexpr std::array<unsigned, 6> BlockTints = {0xffffff, 0xfff1dc, 0xe4f3ff, 0xf6e6ff, 0xe6ffe9, 0xfff8c8};
// Window flicker: a slow candle-like wobble per type, between half and full brightness.
constexpr float FlickerSpeed = 0.6f;
// The light effect of a lit house: a soft glow around it.
constexpr Vec2 HouseGlowSize{2.0f, 2.0f};
const Color HouseGlowColor{1, 0.95f, 0.7f, 0.8f};
// A warm window light, unseen until the house is lit and its flicker sets the alpha.
const Color WindowColor{1, 0.9f, 0.5f, 0};
// The money pop-up shows for this long, then hides itself.
constexpr float PopUpSeconds = 1.2f;
constexpr Vec2 PopUpSize{0.7f, 0.7f};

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

// One house: the body, its window (child 0, for the flickering types) and what it shows when lit.
GameObject& BuildHouse(Scene& scene, GameObject& block, int index, HouseType type) {
    // Lower houses stand in front of the row behind them.
    const int order = SortHouse + 2 * static_cast<int>(-HouseSpot(index % HousesPerBlock).y / HouseStepY + HousesPerBlock);
    auto& o = Sprite(scene, "House " + std::to_string(index + 1), &block, {}, Sprites::Houses[static_cast<int>(type)], HouseSize, order);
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
}  // namespace

// Rows of two, three, three and two, each row one step down and to the right of the previous one.
// HouseAllignment places the first eight this way; the scene places the last two and aims the house
// cables with it.
Vec3 HouseSpot(int i) {
    static constexpr int RowOf[HousesPerBlock] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3};
    static constexpr int FirstOfRow[] = {0, 2, 5, 8};
    const int row = RowOf[i], j = i - FirstOfRow[row];
    return {(row + j) * HouseStepX, (j - row) * HouseStepY, 0};
}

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
