#include "economy/Substation.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "scene/Balance.h"
#include "scene/HudBuilders.h"
#include "scene/UiKit.h"
#include "scene/WorldKit.h"
#include "ui/UIManagementBillboard.h"
#include "ui/UISubstationBillboard.h"
#include "ui/UIWorldFollower.h"

using namespace UiKit;
using zt::GameObject;
using zt::Scene;
using zt::Vec3;

namespace {
// Billboards float this far from their building. The plant's hangs from its top edge just under the
// plant's foot, so that however large a screen's shape draws it, it covers none of the plant.
constexpr Vec3 PlantBillboardOffset{0, -WorldKit::PowerPlantSize.y / 2 - 0.05f, 0};
constexpr Vec3 SubstationBillboardOffset{0, 0.1f, 0};

// The plant's production and level.
void BuildPlantBillboard(Scene& scene, GameObject& layer, UIManagementBillboard& billboard, GameObject& plant) {
    auto& board = Box(scene, "ManagementBillboard", layer, Sprites::Billboard, Strip);
    Rect(board).sizeDelta = {300, 130};
    Rect(board).pivot = {0.5f, 1};
    board.GetComponent<zt::Image>()->raycastTarget = false;  // a touch on it reaches the world
    auto& follow = board.AddComponent<UIWorldFollower>();
    follow.Target = &plant.transform();
    follow.WorldOffset = PlantBillboardOffset;
    // Nothing produced until the plant starts: 0 until then, as the substations show.
    auto& production = Label(scene, "ProductionTMP", board, "0.0", BodyFont, Gold, zt::TextAnchor::MiddleCenter, true);
    Place(production.gameObject(), {0.5f, 1}, {0, -38}, {280, 56});
    auto& level = Label(scene, "UIUpgradeNum", board, "001", SmallFont, White);
    Place(level.gameObject(), {0.5f, 0}, {0, 34}, {280, 48});
    billboard.ProductionTMP = &production;
    billboard.UIUpgradeNum = &level;
}

// Region n's income, over the billboard sprite of its substation.
void BuildSubstationBillboard(Scene& scene, GameObject& layer, const RegionParts& region, int n) {
    auto& board = Node(scene, "SubstationBillboard" + RegionNumber(n), layer);
    Rect(board).sizeDelta = {220, 70};
    auto& follow = board.AddComponent<UIWorldFollower>();
    follow.Target = &region.billboardAnchor;
    follow.WorldOffset = SubstationBillboardOffset;
    auto& text = Label(scene, "UICurrentConsumption" + RegionNumber(n), board, "", SmallFont, White,
                       zt::TextAnchor::MiddleCenter, true);
    Fill(text.gameObject());
    auto& holder = region.substation.gameObject().AddComponent<UISubstationBillboard>();
    holder.UICurrentConsumption = &text;
}
}  // namespace

void BuildBillboards(Scene& scene, GameObject& layer, UIManagementBillboard& billboard, const WorldParts& world) {
    BuildPlantBillboard(scene, layer, billboard, world.plant);
    for (int n = 1; n <= Balance::Regions; ++n) BuildSubstationBillboard(scene, layer, world.regions[n - 1], n);
}
