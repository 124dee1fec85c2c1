/*
 * Builds and wires the boost's part of the scene: the car stations, the train with its line, the
 * power handle and the control room's switches. BuildBoost drives it and expects the world and the
 * HUD to stand already, because the stations, the train and the control room are existing
 * components that get their pictures, colliders and references here. Pictures go into the world,
 * while charge bars and pop-ups go onto the HUD's billboard layer and follow their building from
 * there. Much of it is built hidden or with its collider off, and the owning component is handed a
 * pointer to it. Prices and incomes are not set here, but charge energies, rates and train timings
 * are copied from Balance.
 */
#include <array>
#include <string>

#include "boost/BuildingTap.h"
#include "boost/CarStation.h"
#include "boost/ElectricCircuit.h"
#include "boost/PortalEndEvent.h"
#include "boost/PowerBoostManager.h"
#include "boost/TapInPowerPlantArea.h"
#include "boost/Train.h"
#include "boost/TrainAnimationTriggers.h"
#include "boost/TrainStation.h"
#include "boost/UIPowerTap.h"
#include "economy/Substation.h"
#include "hazards/Cables.h"
#include "platform/LineRenderer.h"
#include "economy/WindTowers.h"
#include "effects/TapPulse.h"
#include "effects/TrainLook.h"
#include "hazards/RegionVoltammeter.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/VirtualCamera.h"
#include "scene/Balance.h"
#include "scene/Builders.h"
#include "scene/WorldKit.h"
#include "scene/Sprites.h"
#include "ui/UIControlRoom.h"
#include "ui/UIHudLayout.h"
#include "ui/UIKeyboardShortcuts.h"
#include "ui/UIManager.h"
#include "ui/UIPayoutPopUp.h"
#include "ui/UISelectionLamp.h"
#include "ui/UIShownWith.h"
#include "ui/UIWorldFollower.h"

using zt::Color;
using zt::GameObject;
using zt::Scene;
using zt::Vec2;
using zt::Vec3;
using WorldKit::Sprite;

namespace {

// ---- Look (world units; a region's view is about 10.8 units across and 19.2 high) ----
constexpr std::array<Vec3, 4> CarStationSpots = {Vec3{3.9f, -3.5f, 0}, Vec3{3.9f, 0.9f, 0}, Vec3{3.9f, 0.9f, 0},
                                                 Vec3{3.9f, 0.9f, 0}};  // from each region view's centre
// Serves as both the picture's and the collider's size. With a centre at 3.9 the right edge lies
// at 3.9 + 0.85 = 4.75, inside the 5.4 units of half a view.
constexpr Vec2 CarStationSize{1.7f, 1.3f};
constexpr Vec3 CarOffset{-0.35f, -0.15f, 0};
constexpr Vec2 CarSize{1.1f, 0.7f};
constexpr Vec3 LampOffset{0.55f, 0.55f, 0};
constexpr Vec2 LampSize{0.32f, 0.32f};
constexpr Vec2 LampGlowSize{0.8f, 0.8f};
// The track runs along the road at the bottom of every view; each station stands left of the view's
// centre, its portal at the right edge one slide away.
constexpr float TrackY = -8.85f;
// From the view's centre, so the station spans -4.8 to -2.4. A slide of 8.2 puts the portal's
// centre at 4.6 and its outer edge at 5.2, still inside the half view of 5.4; moving this moves
// the portal too.
constexpr float TrainStationX = -3.6f;
constexpr Vec2 TrainStationSize{2.4f, 0.9f};
// Wider than the 10.8 units of a view, so the rails run out of sight on both sides.
constexpr Vec2 TrackSegmentSize{13.2f, 0.35f};
// The station's cable drops beside its substation to this height over the track, then runs along it.
constexpr float TrainCableFromSubstation = 0.75f;
constexpr float TrainCableHeight = 1.0f;
constexpr float TrainCableWidth = 0.05f;
// A station is drawn at this scale, so that the train's slide of SlideDistance station units out to its
// portal ends inside an upright phone's view (8.2 world units from the station).
constexpr float LineScale = 0.82f;
// Undoes LineScale for sizes and offsets given in a station's own space: 1 / 0.82 is about 1.22,
// so a width of 2.4 becomes 2.93 station units and is drawn 2.4 world units wide. SlideDistance is
// the exception, being meant in station units.
constexpr float Unscale = 1 / LineScale;
constexpr Vec3 TrainRest{0, 0.35f * Unscale, 0};  // the train's resting place on its station
constexpr Vec2 TrainSize{2.2f, 0.75f};
constexpr Vec2 PortalSize{1.2f, 1.8f};
constexpr float PortalSeconds = 1.4f;
// The power handle stands on the grass in front of the plant, left of its billboard.
constexpr Vec3 LeverBaseAt{-3.7f, -3.0f, 0};
constexpr Vec2 LeverBaseSize{1.1f, 0.8f};
constexpr Vec2 LeverHandleSize{0.45f, 1.5f};
// Sorting among the world's: buildings at 0, houses from 10, effects at 60.
constexpr int SortTrack = -30, SortStation = 2, SortTrain = 4, SortPortal = 6, SortLever = 5, SortLamp = 8;

// ---- Canvas (1080 x 1920 units) ----
constexpr Vec2 HandleButtonSize{230, 230};
constexpr Vec2 HandleButtonAt{-150, 350};  // from the bottom-right corner, under the right thumb, clear of the track
constexpr Vec2 ChargeBarSize{150, 22};
constexpr Vec3 CarStationDisplayOffset{0, -0.95f, 0};
// Above the train, which stands at the very bottom of the view; a car station has room for its
// display below.
constexpr Vec3 TrainDisplayOffset{0, 0.95f, 0};
constexpr float PopUpFont = 40;
constexpr Vec2 PopUpSize{320, 60};
constexpr Vec2 BulbSize{34, 34};
// A switch's caption keeps clear of its bulb, which stands 26 units in from the left edge.
constexpr float SwitchCaptionLeft = 50, SwitchCaptionRight = 12;
const Color Gold = Color::Rgb(0xffd45c);
const Color White{1, 1, 1, 1};
const Color BarBack = Color::Rgb(0x39476b);
const Color ChargeGreen = Color::Rgb(0x41d67e);
const Color TrainBlue = Color::Rgb(0x5ab4ff);

GameObject& Node(Scene& scene, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 at, Vec2 size) {
    auto& o = scene.CreateObject(name, &parent);
    o.AddComponent<zt::RectTransform>().Anchor(anchor, at, size);
    return o;
}

// Touches pass through unless asked for, so decoration laid over a button or the world does not
// swallow the tap. The power handle's own background is the one picture here that catches them.
zt::Image& Picture(GameObject& o, const char* sprite, Color color = White, bool catchesTouches = false) {
    auto& image = o.AddComponent<zt::Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = catchesTouches;
    return image;
}

// A charge bar: a dark back and a fill that grows from the left.
zt::Image& ChargeBar(Scene& scene, GameObject& parent, Color fill) {
    auto& back = Node(scene, "ChargeBack", parent, {0.5f, 0.5f}, {0, 0}, ChargeBarSize);
    Picture(back, Sprites::ProgressBack, BarBack);
    auto& bar = Node(scene, "ChargeImage", back, {0.5f, 0.5f}, {0, 0}, ChargeBarSize);
    auto& image = Picture(bar, Sprites::ProgressFill, fill);
    // The fill has the full size of its back and is cut by the fill amount, so progress is shown
    // through SetFillAmount and not by resizing. It starts empty.
    image.type = zt::Image::Type::Filled;
    image.fillMethod = zt::Image::FillMethod::Horizontal;
    image.SetFillAmount(0);
    return image;
}

// Makes the payout text 40 units above the parent's centre, hidden. The caller keeps the returned
// component, which is how the owner of the payout reaches it.
UIPayoutPopUp& PopUp(Scene& scene, GameObject& parent) {
    auto& o = Node(scene, "PopUpMoney", parent, {0.5f, 0.5f}, {0, 40}, PopUpSize);
    auto& text = o.AddComponent<zt::Text>();
    text.fontSize = PopUpFont;
    text.bold = true;
    text.color = Gold;
    auto& popUp = o.AddComponent<UIPayoutPopUp>();
    popUp.Label = &text;
    o.SetActive(false);
    return popUp;
}

// A follower on the billboard layer that keeps its content over a world object.
GameObject& Display(Scene& scene, GameObject& layer, const std::string& name, GameObject& target, Vec3 offset) {
    auto& o = scene.CreateObject(name, &layer);
    // Just the size is set: the position comes from UIWorldFollower, so an anchored position given
    // here would have no lasting use.
    o.AddComponent<zt::RectTransform>().sizeDelta = {ChargeBarSize.x, 60};
    auto& follow = o.AddComponent<UIWorldFollower>();
    follow.Target = &target.transform();
    follow.WorldOffset = offset;
    return o;
}

// A building's boost lamp: its picture, its glow and the lamp behaviour. Its id is "R", the region's number
// and the building's letter: "R2C" is region 2's car station, "R1T" the train station.
UISelectionLamp& Lamp(Scene& scene, GameObject& building, int region, char letter) {
    // `region` counts from 0 and the id from 1, so region 1 with 'C' gives "R2C". The glow is
    // sorted one below the lamp (7 against 8) and shows around it.
    auto& holder = scene.CreateObject("SelectionLamp", &building);
    holder.transform().localPosition = LampOffset;
    Sprite(scene, "Effects", &holder, {}, Sprites::BulbGlow, LampGlowSize, SortLamp - 1, Color{1, 0.9f, 0.4f, 0.9f});
    Sprite(scene, "Lamp", &holder, {}, Sprites::LampOff, LampSize, SortLamp);
    auto& lamp = holder.AddComponent<UISelectionLamp>();
    std::string id = "R";
    id += std::to_string(region + 1);
    id += letter;
    lamp.ID = std::move(id);
    lamp.SelectedLamp = Sprites::LampOn;
    lamp.OffLamp = Sprites::LampOff;
    return lamp;
}

// Dresses a station that already exists: moves it to its spot, adds picture, collider, car and
// lamp, then hangs its charge bar and pop-up on the billboard layer. `view` is the centre of
// region r's view in world units.
void BuildCarStation(Scene& scene, GameObject& layer, CarStation& station, int r, Vec3 view) {
    GameObject& o = station.gameObject();
    // The spot is a world position but localPosition is relative to the parent, so the parent's
    // place is taken off: 3.9 under a parent at 1 gives 2.9. This holds for a parent without
    // rotation or scale.
    const Vec3 parentAt = o.transform().parent() ? o.transform().parent()->position() : Vec3{};
    o.transform().localPosition = view + CarStationSpots[r] - parentAt;
    auto& body = o.AddComponent<zt::SpriteRenderer>();
    body.sprite = Sprites::CarStation;
    body.size = CarStationSize;
    body.sortingOrder = SortStation;
    auto& collider = o.AddComponent<zt::BoxCollider>();
    collider.size = CarStationSize;
    // Off from the start, so a station that is not in use takes no taps; TapCollider gives the
    // station the means to switch it.
    collider.SetEnabled(false);
    station.TapCollider = &collider;
    // The right side of an assignment is evaluated first, so the TapPulse is added before the
    // BuildingTap that points to it.
    o.AddComponent<BuildingTap>().Pulse = &o.AddComponent<TapPulse>();

    // The car doubles as the signal for the charge bar: the display below shows its content
    // together with this object. Hiding or replacing the car therefore affects the bar as well.
    auto& car = Sprite(scene, "CarAtCharger", &o, CarOffset, Sprites::Car, CarSize, SortStation + 1);
    car.SetActive(false);
    station.CarStationCanvas = &car;
    station.Lamp = &Lamp(scene, o, r, 'C');

    auto& display = Display(scene, layer, "CarStationDisplay" + RegionNumber(r + 1), o, CarStationDisplayOffset);
    auto& content = Node(scene, "Content", display, {0.5f, 0.5f}, {0, 0}, {ChargeBarSize.x, 60});
    auto& shown = display.AddComponent<UIShownWith>();
    shown.Content = &content;
    shown.VisibleWith = &car;
    station.ChargeImage = &ChargeBar(scene, content, ChargeGreen);
    // Hung on the display and not on Content, so that hiding the bar along with the car does not
    // take a running payout text with it.
    station.PopUpMoney = &PopUp(scene, display);

    station.BaseElectricityForCharge = Balance::CarStationChargeEnergy;
    station.BaseExtraPerSecForCharge = Balance::CarStationChargeRate;
}

// The train station's cable, the last of its region's: down from the substation beside the houses, then
// along the track to the station's roof. It carries power while the train stands there.
void BuildTrainStationCable(Scene& scene, const WorldParts& parts, int r, Vec3 station) {
    zt::Transform* groups = parts.cables.CablesRegionsParent;
    // Without a cable group for this region the station simply gets no cable. Children of the
    // parent are taken by index, so their order must be that of the regions.
    if (!groups || r >= groups->childCount()) return;
    const Vec3 sub = parts.regions[r].substation.transform().position();
    const Vec3 from = sub + Vec3{TrainCableFromSubstation, -0.7f, 0};
    const Vec3 roof{station.x + TrainStationSize.x * 0.4f, TrackY + TrainStationSize.y * 0.7f, 0};
    auto& line = WorldKit::Cable(scene, "TrainStation Cable", &groups->GetChild(r)->gameObject(), from, roof, TrainCableWidth,
                                 parts.cables.NoHumCables);
    // Replaces the straight run by three legs: down to TrackY + 1 = -7.85, level to above the
    // roof, then down to the roof at -8.85 + 0.63 = -8.22. The end lies 0.96 right of the
    // station's centre, within its half width of 1.2.
    line.positions = {from, {from.x, TrackY + TrainCableHeight, 0}, {roof.x, TrackY + TrainCableHeight, 0}, roof};
}

// Places the stations first, then puts the train on the first of them, since the train's resting
// place and size are given in that station's space. The line, the train and the displays are
// linked at the end, when all of them exist.
void BuildTrainLine(Scene& scene, GameObject& layer, const WorldParts& parts) {
    std::array<TrainStation*, Balance::Regions> stations{};
    for (int r = 0; r < Balance::Regions; ++r) stations[r] = &parts.regions[r].trainStation;
    Train& train = parts.train;
    // The plant must have a parent: that object is the world's root, which the track and the line
    // are put under.
    GameObject* world = &parts.plant.transform().parent()->gameObject();
    auto& track = scene.CreateObject("Track", world);
    auto& lineObject = scene.CreateObject("TrainLine", world);
    auto& line = lineObject.AddComponent<TrainAnimationTriggers>();
    line.LeaveEnterAnimationSeconds = Balance::TrainArrivalSeconds;

    for (int r = 0; r < 4; ++r) {
        TrainStation* station = stations[r];
        if (!station) continue;
        GameObject& o = station->gameObject();
        const float viewX = WorldKit::ViewCentre(r).x;
        const Vec3 at{viewX + TrainStationX, TrackY, 0};
        const Vec3 parentAt = o.transform().parent() ? o.transform().parent()->position() : Vec3{};
        o.transform().localPosition = at - parentAt;
        o.transform().localScale = {LineScale, LineScale, 1};
        // Counts from 0 and equals the station's index in line.Stations, unlike the lamp's id,
        // which counts from 1.
        station->StationID = r;
        auto& body = o.AddComponent<zt::SpriteRenderer>();
        body.sprite = Sprites::TrainStation;
        body.size = {TrainStationSize.x * Unscale, TrainStationSize.y * Unscale};
        body.sortingOrder = SortStation;
        auto& collider = o.AddComponent<zt::BoxCollider>();
        // The collider lives in the same scaled space as the picture, so it takes the enlarged
        // size and ends up 2.4 x 0.9 in the world.
        collider.size = body.size;
        o.AddComponent<BuildingTap>().Pulse = &o.AddComponent<TapPulse>();
        station->Lamp = &Lamp(scene, o, r, 'T');
        // Lamp() sets an offset meant for an unscaled building. Scale and offset are both enlarged
        // here, so the lamp looks the same as on a car station: 0.55 x 1.22 x 0.82 is 0.55 again.
        station->Lamp->transform().localScale = {Unscale, Unscale, 1};
        station->Lamp->transform().localPosition = LampOffset * Unscale;
        line.Stations[r] = station;
        BuildTrainStationCable(scene, parts, r, at);

        Sprite(scene, "Track", &track, {viewX, TrackY - 0.1f, 0}, Sprites::Track, TrackSegmentSize, SortTrack);
        // The portal one slide along the track: the train drives into it and comes out of it.
        auto& portal = Sprite(scene, "Portal", &o, TrainRest + Vec3{TrainAnimationTriggers::SlideDistance, 0.3f * Unscale, 0},
                              Sprites::Portal, {PortalSize.x * Unscale, PortalSize.y * Unscale}, SortPortal);
        auto& animator = portal.AddComponent<zt::Animator>();
        // The state added, the default state and the one named to PortalEndEvent must carry the
        // same name. Rename them together.
        animator.AddState("Portal", PortalSeconds);
        animator.defaultState = "Portal";
        portal.AddComponent<PortalEndEvent>().State = "Portal";
        portal.SetActive(false);
    }

    // The train stands on region 1's station, its up direction along the track to the right.
    GameObject& t = train.gameObject();
    // SetParent keeps the local values, and the lines after it set position and angles relative to
    // the station. From here on the train also inherits the station's scale, hence Unscale in its
    // sizes.
    if (stations[0]) t.transform().SetParent(&stations[0]->transform());
    t.transform().localPosition = TrainRest;
    t.transform().localEulerAngles = {0, 0, -90};
    auto& body = Sprite(scene, "TrainBody", &t, {}, Sprites::Train, {TrainSize.x * Unscale, TrainSize.y * Unscale}, SortTrain);
    // Cancels the parent's -90 degrees, so the picture stands upright while the train's own up
    // direction points right.
    body.transform().localEulerAngles = {0, 0, 90};
    auto& collider = t.AddComponent<zt::BoxCollider>();
    // Width and height are swapped because the collider turns with the train: 0.75 x 2.2 in its
    // own axes covers 2.2 across and 0.75 high in the world, matching the picture.
    collider.size = {TrainSize.y * Unscale, TrainSize.x * Unscale};
    collider.SetEnabled(false);
    train.TapCollider = &collider;
    // The tap is caught on the train, which has the collider, but the pulse sits on the picture
    // below it. The train's own transform is left to the line, which is handed it as _train.
    t.AddComponent<BuildingTap>().Pulse = &body.AddComponent<TapPulse>();
    t.SetActive(true);
    line._train = &t.transform();
    train.AnimationTriggers = &line;
    // Must be the station the train was parented to above, or its state and its place would
    // disagree from the start.
    train.FirstTrainStation = stations[0];
    train.BaseElectricityForCharge = Balance::TrainChargeEnergy;
    train.BaseExtraPerSecForCharge = Balance::TrainChargeRate;
    train.JourneyTime = Balance::TrainJourneySeconds;
    auto& look = body.AddComponent<TrainLook>();
    look.Line = &line;
    look.Body = body.GetComponent<zt::SpriteRenderer>();

    auto& display = Display(scene, layer, "TrainDisplay", t, TrainDisplayOffset);
    auto& canvas = Node(scene, "TrainCanvas", display, {0.5f, 0.5f}, {0, 0}, {ChargeBarSize.x, 60});
    canvas.SetActive(false);
    train.TrainCanvas = &canvas;
    train.ChargeImage = &ChargeBar(scene, canvas, TrainBlue);
    // Beside the canvas and not inside it, so the payout can show while the charge bar is hidden.
    // It follows the train, as the bar does.
    line.PopUpMoney = &PopUp(scene, display);
}

// Builds the handle twice: a lever in the world to look at, and a HUD button to press. The button,
// the plant's tap area and the control room all share the one UIPowerTap returned here. Lever and
// button start hidden, and the boost manager gets pointers to all three objects.
UIPowerTap& BuildPowerHandle(Scene& scene, GameObject& hud, PowerBoostManager& boost, const WorldParts& parts) {
    GameObject* world = &parts.plant.transform().parent()->gameObject();
    auto& base = Sprite(scene, "PowerTapBase", world, LeverBaseAt, Sprites::LeverBase, LeverBaseSize, SortLever);
    auto& pivot = scene.CreateObject("PowerTapHandle", world);
    pivot.transform().localPosition = LeverBaseAt + Vec3{0, 0.15f, 0};
    // The picture's centre lies 1.5 x 0.45 = 0.675 above the pivot and its foot 0.075 below, so
    // turning the pivot swings the lever about its lower end.
    Sprite(scene, "Lever", &pivot, {0, LeverHandleSize.y * 0.45f, 0}, Sprites::LeverHandle, LeverHandleSize, SortLever - 1);
    base.SetActive(false);
    pivot.SetActive(false);

    auto& button = scene.CreateObject("PowerHandleButton", &hud);
    button.AddComponent<zt::RectTransform>().Anchor({1, 0}, HandleButtonAt, HandleButtonSize);
    auto& image = Picture(button, Sprites::ButtonOrange, White, true);
    auto& press = button.AddComponent<zt::Button>();
    press.targetGraphic = &image;
    press.clickSound = false;  // each tap has the boost's own snap
    auto& icon = Node(scene, "Icon", button, {0.5f, 0.5f}, {0, 22}, {110, 110});
    Picture(icon, Sprites::IconBolt, White);
    auto& caption = Node(scene, "Caption", button, {0.5f, 0}, {0, 44}, {210, 56});
    auto& text = caption.AddComponent<zt::Text>();
    text.text = "BOOST";
    text.fontSize = 40;
    text.bold = true;
    text.color = White;
    auto& tap = button.AddComponent<UIPowerTap>();
    tap._handle = &pivot.transform();
    // Looked up once, now, so the wind towers have to be in the scene before the boost is built.
    tap.WindTowersController = scene.FindObjectOfType<WindTowers>(true);
    tap.Pulse = &base.AddComponent<TapPulse>();
    // `tap` is a reference, so the listener holds on to the component itself and not to a local
    // that ends with this function. The component sits on the button's own object, so the two go
    // together.
    press.onClick.AddListener([&tap] { tap.OnUIBoostHandle(); });
    button.SetActive(false);

    boost.PowerTapBaseObject = &base;
    boost.PowerTapHandleObject = &pivot;
    boost.UIPowerTapObject = &button;
    parts.plant.AddComponent<TapInPowerPlantArea>().uiPowerTap = &tap;
    parts.controlRoom._uiPowerTap = &tap;
    return tap;
}

void BuildControlRoom(Scene& scene, UIControlRoom& room, const HudParts& hud, UIKeyboardShortcuts& keys) {
    room.SwitchON = Sprites::TabActive;
    room.SwitchOFF = Sprites::Tab;
    room.BulbON = Sprites::BulbOn;
    room.BulbOFF = Sprites::BulbOff;
    // The caption's box begins right of the bulb; it stands a little higher while on.
    const float captionCentre = (SwitchCaptionLeft - SwitchCaptionRight) / 2;
    // The margins of 50 left and 12 right push the caption's centre (50 - 12) / 2 = 19 units to
    // the right. Both positions keep that x, or the text would jump sideways at a switch; being on
    // lifts it by 2.
    room.ONanchordText = {captionCentre, 2};
    room.OFFanchordText = {captionCentre, 0};
    for (int r = 0; r < 4; ++r) {
        zt::Button* button = hud.regionSwitches[r];
        if (!button) continue;
        GameObject* switchObject = &button->gameObject();
        room.Switches[r] = switchObject->GetComponent<zt::Image>();
        if (auto* caption = switchObject->GetComponentInChildren<zt::Text>())
            caption->rectTransform()->Stretch(SwitchCaptionLeft, 8, SwitchCaptionRight, 8);
        // 1.8 times the bulb, about 61 units against 34, on the same centre, so it shows as a halo
        // around it.
        auto& glow = Node(scene, "BulbEffect", *switchObject, {0, 0.5f}, {26, 0}, {BulbSize.x * 1.8f, BulbSize.y * 1.8f});
        Picture(glow, Sprites::BulbGlow, Color{1, 0.92f, 0.5f, 0.9f});
        glow.SetActive(false);
        auto& bulb = Node(scene, "Bulb", *switchObject, {0, 0.5f}, {26, 0}, BulbSize);
        room.Bulbs[r] = &Picture(bulb, Sprites::BulbOff);
        keys.RegionSwitches[r] = button;
        // Region 1 is left out, so with every switch present index 0 here is region 2, whereas
        // Switches, Bulbs and the keyboard's switches are indexed by region.
        if (r > 0) room.RegionsButtons.push_back(button);
    }
    // All cameras go to the idle priority before the first is raised. The highest priority is the
    // one shown, so the game opens on region 1 whatever priorities the cameras had.
    for (auto* camera : room.regionsVirtualCameras)
        if (camera) camera->Priority = UIControlRoom::IdleRegionCameraPriority;
    if (auto* first = room.regionsVirtualCameras[0]) first->Priority = UIControlRoom::ActiveRegionCameraPriority;
}

}  // namespace

// Needs the finished world and HUD. The keyboard component is made before the handle and the
// control room, since both end up in it.
void BuildBoost(Scene& scene, const WorldParts& world, const HudParts& hud) {
    auto& managers = scene.CreateObject("Boost");
    auto& boost = managers.AddComponent<PowerBoostManager>();
    auto& circuit = managers.AddComponent<ElectricCircuit>();
    for (int r = 0; r < Balance::Regions; ++r) {
        const RegionParts& region = world.regions[r];
        circuit.RegionVoltammeters[r] = &region.load;
        BuildCarStation(scene, hud.billboards, region.carStation, r, WorldKit::ViewCentre(r));
    }
    BuildTrainLine(scene, hud.billboards, world);
    auto& keys = hud.hud.AddComponent<UIKeyboardShortcuts>();
    keys.PowerTap = &BuildPowerHandle(scene, hud.hud, boost, world);
    // The layout is optional. It gets the same two constants that placed the button, so its idea
    // of the handle's size and corner distance agrees with what was built.
    if (auto* layout = hud.hud.GetComponent<UIHudLayout>()) {
        layout->PowerHandleButton = &keys.PowerTap->gameObject();
        layout->HandleSize = HandleButtonSize;
        layout->HandleFromCorner = HandleButtonAt;
    }
    BuildControlRoom(scene, world.controlRoom, hud, keys);
}
