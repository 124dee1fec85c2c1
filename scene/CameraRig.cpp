#include <algorithm>

#include "camera/CameraMovements.h"
#include "camera/OldCamera.h"
#include "camera/OnCameraTransition.h"
#include "platform/SpriteRenderer.h"
#include "ui/UIWorldFollower.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/RectTransform.h"
#include "platform/Image.h"
#include "platform/VirtualCamera.h"
#include "scene/Balance.h"
#include "scene/Builders.h"
#include "scene/UiKit.h"
#include "scene/WorldKit.h"
#include "ui/UIControlRoom.h"
#include "ui/UIHudLayout.h"

using zt::GameObject;
using zt::Scene;
using zt::Vec3;

namespace {
// A region view shows the width of an upright phone's opening view (WorldKit::RegionHalfWidth) on any
// screen, and never less than that view's height, so a screen held sideways still sees the plant.
using WorldKit::RegionHalfWidth;
constexpr float RegionMinimumSize = 9.6f;
// What of a region must show below the HUD: from the bottom of the track to over the billboards (on an
// upright phone the strips take the 4 units above).
constexpr float RegionContentTop = 5.4f;
constexpr float RegionContentBottom = -9.6f;
// The zoomed-out view shows all four regions side by side, each a view's spacing wide.
constexpr float RegionSpacing = WorldKit::RegionViews[1].x - WorldKit::RegionViews[0].x;
constexpr float NetworkHalfWidth = (WorldKit::RegionViews[3].x - WorldKit::RegionViews[0].x + RegionSpacing) / 2;
constexpr Vec3 NetworkCentre{(WorldKit::RegionViews[0].x + WorldKit::RegionViews[3].x) / 2, WorldKit::RegionViews[0].y,
                             WorldKit::RegionViews[0].z};
// A held arrow key crosses a region view in about a second.
constexpr float KeyPanUnitsPerSecond = 12;
// Far out, billboards and dials are twice as large in the world: up to two regions across, a billboard keeps
// its size on the screen, and it shrinks only with the whole network in view.
constexpr float BillboardScaleMult = 2;
constexpr float ZoomButtonSize = 130;  // the HUD's layout places it, under the region switches
}  // namespace

void BuildCameraRig(Scene& scene, const WorldParts& world, const HudParts& hud) {
    GameObject* worldRoot = &world.plant.transform().parent()->gameObject();
    auto& rig = scene.CreateObject("Cameras", worldRoot);
    auto& zoomedIn = scene.CreateObject("CM ZoomedIn", &rig);
    zoomedIn.transform().SetPosition(WorldKit::RegionViews[0]);
    auto& inCamera = zoomedIn.AddComponent<zt::VirtualCamera>();
    inCamera.Priority = OldCamera::ZoomedInRestingPriority;
    auto& zoomedOut = scene.CreateObject("CM ZoomedOut", &rig);
    zoomedOut.transform().SetPosition(NetworkCentre);
    auto& outCamera = zoomedOut.AddComponent<zt::VirtualCamera>();
    outCamera.Priority = OldCamera::ZoomedOutRestingPriority;

    auto& sizes = rig.AddComponent<CameraMovements>();
    sizes.defaultWidth = RegionHalfWidth;
    sizes.MinimumSize = RegionMinimumSize;
    sizes.NetworkHalfWidth = NetworkHalfWidth;
    sizes.ContentTop = RegionContentTop;
    sizes.ContentBottom = RegionContentBottom;
    for (zt::VirtualCamera* c : world.controlRoom.regionsVirtualCameras) sizes.RegionCameras.push_back(c);
    sizes.FreeZoomedIn = &inCamera;
    if (auto* layout = hud.hud.GetComponent<UIHudLayout>()) {
        sizes.TopCover = [layout] { return layout->TopCoverShare(); };
        sizes.RightCover = [layout] { return layout->RightCoverShare(); };
        sizes.LeftCover = [layout] { return layout->LeftCoverShare(); };
        sizes.NetworkRightCover = [layout] { return std::max(layout->RightCoverShare(), layout->HandleCoverShare()); };
        sizes.CoversVersion = [layout] { return layout->LayoutCount(); };
    }
    sizes.ZoomedOutCamera = &outCamera;

    auto& free = rig.AddComponent<OldCamera>();
    free.ZoomedInCamera = &inCamera;
    free.ZoomedOutCamera = &outCamera;
    free.ZoomedOutPosition = NetworkCentre;
    free.EditorCameraSpeed = KeyPanUnitsPerSecond;

    auto& button = UiKit::IconButton(scene, "CameraZoomBTN", hud.hud, UiKit::GreyLook, Sprites::IconZoomOut, 14,
                                     [f = &free] { f->ChangeCamera(); });
    UiKit::Place(button.gameObject(), {0, 1}, {ZoomButtonSize, -ZoomButtonSize}, {ZoomButtonSize, ZoomButtonSize});
    free.CameraButtonImage = button.gameObject().transform().children().empty()
                                 ? nullptr
                                 : button.gameObject().transform().children().front()->gameObject().GetComponent<zt::Image>();
    free.SPRITE_ZoomIn = Sprites::IconZoomIn;
    free.SPRITE_ZoomOut = Sprites::IconZoomOut;
    if (auto* layout = hud.hud.GetComponent<UIHudLayout>()) {
        layout->ZoomButton = &button.gameObject();
        layout->ZoomButtonSize = ZoomButtonSize;
    }

    // The plant's billboard, every other label that follows the world, and the regions' dials.
    auto& scaling = rig.AddComponent<OnCameraTransition>();
    scaling.ScaleMult = BillboardScaleMult;
    // Built for an upright phone, whose region view spreads the world's 2 x RegionHalfWidth units over
    // the canvas's width.
    scaling.BuiltUnitsPerWorldUnit = UiKit::CanvasReference.x / (2 * RegionHalfWidth);
    scaling.SmallestShapeFollow = Balance::SmallestWorldLabelScale;
    if (auto* layer = hud.billboards.GetComponent<zt::RectTransform>()) scaling.ScreenCanvas = layer->canvas();
    for (zt::Transform* child : hud.billboards.transform().children()) {
        auto* follower = child->gameObject().GetComponent<UIWorldFollower>();
        if (!follower) continue;
        if (follower->Target == &world.plant.transform())
            scaling.MainBillboard = child;
        else
            scaling.Billboards.push_back(child);
    }
    for (const RegionParts& region : world.regions)
        for (zt::Transform* child : region.region.transform().children())
            if (auto* s = child->gameObject().GetComponent<zt::SpriteRenderer>(); s && s->sprite == Sprites::VoltammeterDial)
                scaling.Voltameters.push_back(child);
}
