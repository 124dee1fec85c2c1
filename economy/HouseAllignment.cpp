/*
 * Arranges the houses tagged "House" under this object in a fixed pattern. Awake collects them,
 * splits them into rows in the order found and gives them one sprite and one colour. OnEnable then
 * only positions the rows, so it depends on Awake having filled them.
 */
#include "economy/HouseAllignment.h"

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"

namespace {
std::vector<zt::SpriteRenderer*> TaggedHouses(const zt::GameObject& group) {
    std::vector<zt::SpriteRenderer*> out;
    for (auto* r : group.GetComponentsInChildren<zt::SpriteRenderer>())
        if (r->gameObject().tag == "House") out.push_back(r);
    return out;
}

// Copies the houses from `from` up to but not including `to`, stopping at the end of the list.
// With six houses the third row gets just the one at index 5.
void Take(std::vector<zt::Transform*>& row, const std::vector<zt::Transform*>& houses, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < houses.size(); ++i) row.push_back(houses[i]);
}
}  // namespace

void HouseAllignment::Awake() {
    Houses.clear();
    FirstRowHouses.clear();
    SecondRowHouses.clear();
    ThirdRowHouses.clear();
    SecondRowPosition = {};
    ThirdRowPosition = {};
    auto renderers = TaggedHouses(gameObject());
    for (auto* r : renderers) Houses.push_back(&r->transform());
    RegionHouseCounts = static_cast<int>(Houses.size());
    // Fewer than eight houses leave the rows short rather than reading past the group.
    if (RegionHouseCounts < HousesPlaced)
        zt::Log::Error("\"" + gameObject().name + "\" needs eight houses to lay out, has " + std::to_string(RegionHouseCounts));
    Take(FirstRowHouses, Houses, 0, 2);
    Take(SecondRowHouses, Houses, 2, 5);
    // Houses beyond the eighth join no row and keep their position, but still get the common
    // sprite and colour.
    Take(ThirdRowHouses, Houses, 5, 8);
    // front() below needs at least one renderer.
    if (renderers.empty()) return;
    const std::string sprite = renderers.front()->sprite;
    for (auto* r : renderers) {
        r->sprite = sprite;
        r->color = RandomColor;
    }
}

void HouseAllignment::OnEnable() {
    // Within a row each house moves right and up, while each new row starts further right and
    // lower. With both offsets 1, the second row lies at (1,-1), (2,0), (3,1) and the third at
    // (2,-2), (3,-1), (4,0).
    const zt::Vec3 step{XoffSet, Yoffset, 0};
    SecondRowPosition = {XoffSet, -Yoffset, 0};
    ThirdRowPosition = {2 * XoffSet, -2 * Yoffset, 0};
    for (std::size_t i = 0; i < FirstRowHouses.size(); ++i) FirstRowHouses[i]->localPosition = step * static_cast<float>(i);
    for (std::size_t i = 0; i < SecondRowHouses.size(); ++i)
        SecondRowHouses[i]->localPosition = SecondRowPosition + step * static_cast<float>(i);
    for (std::size_t i = 0; i < ThirdRowHouses.size(); ++i)
        ThirdRowHouses[i]->localPosition = ThirdRowPosition + step * static_cast<float>(i);
}
