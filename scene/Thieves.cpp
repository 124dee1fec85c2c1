#include <array>
#include <string>

#include "economy/Substation.h"
#include "hazards/Robbery.h"
#include "hazards/RobberyAnimationEvent.h"
#include "hazards/RobberyOnTouch.h"
#include "hazards/SubPole.h"
#include "hazards/ThiefCarDrive.h"
#include "hazards/UISecurityNames.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "scene/Balance.h"
#include "scene/Builders.h"
#include "scene/Sprites.h"
#include "scene/UiKit.h"
#include "scene/WorldKit.h"
#include "ui/AbbrevationUtility.h"
#include "ui/UITabs.h"
#include "ui/UIUpgrade.h"

using zt::GameObject;
using zt::Scene;
using zt::Vec2;
using zt::Vec3;

namespace {

// ---- The poles stand on the grass above the road, clear of the train station and the screen edges ----
// The right pole stands left of the BOOST button's corner.
constexpr std::array<Vec3, Balance::PolesPerRegion> PoleSpots = {Vec3{-2.5f, -6.9f, 0}, Vec3{1.6f, -6.9f, 0}};
constexpr Vec2 PoleSize{0.6f, 2.0f};
// The thief's car parks on the road beside the pole, the thief stands at the pole's foot.
constexpr Vec3 CarOffset{0.9f, -1.95f, 0};
constexpr Vec2 CarSize{1.5f, 0.75f};
constexpr Vec3 ThiefOffset{0.45f, -0.45f, 0};
constexpr Vec2 ThiefSize{0.5f, 0.85f};
// The tap area covers the thief and his car: a generous target for a thumb.
constexpr Vec2 ThiefTapSize{1.9f, 2.4f};
constexpr Vec2 ThiefTapOffset{0.3f, -0.6f};
// The car comes from the left along the road and leaves to the right.
constexpr float CarDriveDistance = 7;
constexpr int SortPole = WorldKit::SortTree + 5, SortCar = WorldKit::SortEffect - 20, SortThief = SortCar + 1;

// ---- The security row of the buildings page: one cell per pole, a column per region ----
constexpr int SecurityRowIndex = 4;  // under the four car-station rows
constexpr float RowTop = 16 + SecurityRowIndex * (210 + 16);
// Two rows of touch-sized buttons, 16 units apart and 8 from the edges of the row's card, whose lowest
// 9 units are its shadow: the pair stands 4 units above the row's middle.
constexpr Vec2 RowSize{1020, 232};
constexpr float CellFromMiddle = UiKit::MinTouch / 2 + 8, CellsAboveMiddle = 4;
constexpr Vec2 CellSize{200, UiKit::MinTouch};
constexpr float FirstColumnX = 250, ColumnStep = 215;
constexpr float CellFont = 30;

// A pole with its thief car, hidden until a thief is sent. Pole `p` of region `r` (both from 0).
SubPole& BuildPole(Scene& scene, Substation& substation, int r, int p) {
    const std::string id = RegionNumber(r + 1) + RegionNumber(p);
    // The poles belong to the substation, so that it finds them; they stand in its view's frame.
    const Vec3 at = WorldKit::ViewCentre(r) + PoleSpots[p] - substation.transform().position();
    auto& poleObject = WorldKit::Sprite(scene, "Pole" + id, &substation.gameObject(), at, Sprites::SecurityPole,
                                        PoleSize, SortPole);
    auto& pole = poleObject.AddComponent<SubPole>();
    pole.NotificationID = (r + 1) * 100 + p;
    pole.SecuredSprite = Sprites::SecurityPoleSecured;
    pole.spriteRenderer = poleObject.GetComponent<zt::SpriteRenderer>();
    pole.ParentSubstation = &substation;

    auto& car = WorldKit::Sprite(scene, "ThiefCar" + id, &poleObject, CarOffset, Sprites::ThiefCar, CarSize, SortCar);
    auto& animator = car.AddComponent<zt::Animator>();
    animator.AddState(SubPole::ArriveState, Balance::ThiefArriveSeconds, SubPole::RobState);
    animator.AddState(SubPole::RobState);
    animator.AddState(SubPole::LeaveState, Balance::ThiefLeaveSeconds);
    animator.AddTransition("", SubPole::LeaveTrigger, SubPole::LeaveState);
    animator.defaultState = SubPole::ArriveState;
    auto& drive = car.AddComponent<ThiefCarDrive>();
    drive.ParkedAt = CarOffset;
    drive.Distance = CarDriveDistance;
    car.AddComponent<RobberyAnimationEvent>();
    auto& thief = WorldKit::Sprite(scene, "Thief" + id, &car, ThiefOffset - CarOffset, Sprites::Thief, ThiefSize, SortThief);
    auto& tap = thief.AddComponent<zt::BoxCollider>();
    tap.size = ThiefTapSize;
    tap.offset = ThiefTapOffset - ThiefOffset.xy();
    thief.AddComponent<RobberyOnTouch>().RobbableParent = &pole;
    pole.ThiefCar = &thief;
    pole.thiefCarAnimator = &animator;
    pole.thiefCollider = &tap;
    drive.Thief = &thief;
    car.SetActive(false);
    return pole;
}

zt::Text& CellText(Scene& scene, const std::string& name, GameObject& cell, const std::string& text,
                   zt::TextAnchor alignment) {
    auto& t = UiKit::Label(scene, name, cell, text, CellFont, UiKit::White, alignment, true);
    UiKit::Fill(t.gameObject(), 14, 0, 14, 0);
    t.raycastTarget = false;
    return t;
}

// The cell that sells security for one pole: the cell is the entry's row, hidden once bought.
GameObject& BuildSecurityCell(Scene& scene, GameObject& row, SubPole& pole, int r, int p) {
    const std::string id = RegionNumber(r + 1) + RegionNumber(p);
    auto& cell = UiKit::Place(UiKit::Node(scene, "Pole" + id + "SecurityRow", row), {0, 0.5f},
                              {FirstColumnX + ColumnStep * r, CellsAboveMiddle + (p == 0 ? CellFromMiddle : -CellFromMiddle)}, CellSize);
    auto& button = UiKit::MakeButton(scene, "Pole" + id + "Security", cell, UiKit::GreenLook.sprite,
                                     UiKit::GreenLook.tint, "", nullptr, false);
    auto& entryObject = button.gameObject();
    UiKit::Fill(entryObject);
    auto& entry = entryObject.AddComponent<UISecurityNames>();
    entry.Robbable = &pole;
    entry.SecUpgradeMoney = Balance::PoleSecurityPrice[r];
    std::string poleName = "R";  // "R2·3" is the third pole of region 2
    poleName += std::to_string(r + 1);
    poleName += "\xc2\xb7";
    poleName += std::to_string(p + 1);
    CellText(scene, "Pole", entryObject, poleName, zt::TextAnchor::MiddleLeft);
    CellText(scene, "Price", entryObject, AbbrevationUtility::AbbreviateNumber(entry.SecUpgradeMoney),
             zt::TextAnchor::MiddleRight);
    cell.SetActive(false);  // shown with its region
    return cell;
}

}  // namespace

SecurityPoles BuildThieves(Scene& scene, const WorldParts& world) {
    Robbery& thieves = world.thieves;
    thieves.BaseRobAmount = Balance::ThiefLeastTake;
    thieves.RobShare = Balance::ThiefShare;
    thieves.minimum_RobbingTime = Balance::ThiefMinimumWaitSeconds;
    thieves.maximum_RobbingTime = Balance::ThiefMaximumWaitSeconds;
    thieves.Region01Substation = &world.regions[0].substation;
    SecurityPoles poles{};
    for (int r = 0; r < Balance::Regions; ++r) {
        Substation& substation = world.regions[r].substation;
        substation.subPoles.clear();
        for (int p = 0; p < Balance::PolesPerRegion; ++p) {
            poles[r][p] = &BuildPole(scene, substation, r, p);
            substation.subPoles.push_back(poles[r][p]);
        }
    }
    // The first game's staged thief comes to region 1's first pole.
    thieves.FirstThiefBoxCollider = poles[0][0]->thiefCollider;
    return poles;
}

void BuildSecurityRow(Scene& scene, const HudParts& hud, const WorldParts& world, const SecurityPoles& poles) {
    auto* tabs = hud.upgrade.gameObject().GetComponentInChildren<UITabs>(true);
    if (!tabs || !tabs->Consumption) return;
    auto& row = UiKit::Place(UiKit::Box(scene, "SecurityRow", *tabs->Consumption, Sprites::Panel, UiKit::RowColor),
                             {0.5f, 1}, {0, -RowTop}, RowSize, {0.5f, 1});
    UiKit::Place(UiKit::Box(scene, "Icon", row, Sprites::IconShield, UiKit::Blue), {0, 0.5f}, {80, 20}, {96, 96});
    auto& title = UiKit::Label(scene, "Title", row, "Security", 28, UiKit::Ink, zt::TextAnchor::MiddleCenter, true);
    UiKit::Place(title.gameObject(), {0, 0.5f}, {80, -58}, {150, 44});
    for (int r = 0; r < Balance::Regions; ++r) {
        Substation& substation = world.regions[r].substation;
        // The region shows its cells when it is bought.
        substation.SecurityUpgrades.clear();
        for (int p = 0; p < Balance::PolesPerRegion; ++p)
            substation.SecurityUpgrades.push_back(&BuildSecurityCell(scene, row, *poles[r][p], r, p));
    }
}
