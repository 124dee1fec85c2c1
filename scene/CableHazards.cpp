#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "economy/Substation.h"
#include "effects/FireLook.h"
#include "hazards/Cables.h"
#include "hazards/DisableReviveButton.h"
#include "hazards/ReviveManager.h"
#include "hazards/Voltammeter.h"
#include "hazards/VoltammeterEffect.h"
#include "boost/CarStation.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Material.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "scene/Balance.h"
#include "scene/Builders.h"
#include "scene/Sprites.h"
#include "scene/UiKit.h"
#include "scene/WorldKit.h"
#include "ui/UIWorldFollower.h"

using zt::Color;
using zt::GameObject;
using zt::Scene;
using zt::Vec2;
using zt::Vec3;

namespace {

// ---- The dial stands where the player looks while tapping: beside region 1's substation, and in
// the further regions (whose houses fill the left of the view) under the car station ----
constexpr Vec3 FirstDialFromSubstation{-2.0f, -0.1f, 0};
constexpr Vec3 DialInView{3.9f, -1.6f, 0};
constexpr Vec2 DialSize{1.6f, 1.2f};
constexpr Vec3 HubOffset{0, -0.3f, 0};  // the needle turns about the hub, low on the face
constexpr Vec2 NeedleSize{0.16f, 0.75f};
// The needle sweeps the face's arc from left (no load) to right (full capacity), upright at half.
constexpr Vec3 NeedleAtZero{0, 0, 100};
constexpr Vec3 NeedleAtFull{0, 0, -100};
constexpr int SortDial = WorldKit::SortBuilding + 4;
// The glow over the dial blinks in the colour of the needle's place: green, then yellow, red at the mark.
const std::vector<std::pair<float, Color>> DialColors = {
    {0.0f, Color::Rgb(0x2fbf71)}, {0.6f, Color::Rgb(0xffd45c)}, {Voltammeter::FireShare, Color::Rgb(0xe5533d)}, {1.0f, Color::Rgb(0xb0201a)}};

// ---- A fire: flames along each feeding cable of the region and over its substation, smoke above ----
constexpr Vec2 FlameSize{0.55f, 0.8f};
constexpr Vec2 SmokeSize{0.9f, 0.9f};
constexpr int FlamesPerSegment = 3;
constexpr int SortFlame = WorldKit::SortEffect, SortSmoke = WorldKit::SortEffect + 1;
const Color SmokeColor{0.35f, 0.35f, 0.38f, 0.7f};
const Color BurntColor = Color::Rgb(0x3b1f17);
const Color SparkColor = Color::Rgb(0xffb347);
constexpr float ExtraCableGap = 0.12f;  // between the cables of region 4's bundle

// ---- The revive button floats over a burning substation of a stuck player ----
// It hangs from its top edge just under the substation's foot (0.9 under its centre), so that it
// stands clear of the burning substation however large a screen's shape draws it. Where the car station
// stands under it, it stands beside the substation instead, on the right where the screen shows room
// there (a wide screen sees past the region's edge), else under it left of the car station's roof, else
// on the left, over the houses' roofs that stand there in the further regions; of these it takes the
// first that covers none of the region's buildings, houses or dial.
constexpr Vec3 ReviveOffset{0, -1.0f, 0};
constexpr float ReviveGap = 0.15f;  // world units between the button and what it stands beside
constexpr Vec2 ReviveSize{300, 110};

void BuildDial(Scene& scene, const RegionParts& region, Voltammeter& meter, int r) {
    const Vec3 spot = r == 0 ? region.substation.transform().position() + FirstDialFromSubstation : WorldKit::ViewCentre(r) + DialInView;
    const Vec3 at = spot - region.region.transform().position();
    auto& dial = WorldKit::Sprite(scene, "VoltammeterDial" + RegionNumber(meter.ID), &region.region, at,
                                  Sprites::VoltammeterDial, DialSize, SortDial);
    auto& needle = WorldKit::Sprite(scene, "Needle", &dial, HubOffset, Sprites::VoltammeterNeedle, NeedleSize, SortDial + 2);
    needle.GetComponent<zt::SpriteRenderer>()->pivot = {0.5f, 0.1f};
    needle.transform().localEulerAngles = NeedleAtZero;
    meter.Handle = &needle.transform();
    meter._zeroPowerHandleRotation = NeedleAtZero;
    meter._fullPowerHandleRotation = NeedleAtFull;

    auto& glow = scene.CreateObject("VoltammeterEffect", &dial);
    glow.transform().localPosition = HubOffset;
    auto& effect = glow.AddComponent<VoltammeterEffect>();
    effect.Colors = DialColors;
    effect.SetEnabled(false);  // until its region is in the circuit
    auto& particles = scene.CreateObject("Particles", &glow).AddComponent<zt::ParticleSystem>();
    particles.rateOverTime = 0;
    particles.startColor = DialColors.front().second;
    particles.sprite = Sprites::Puff;  // a soft glow welling up round the hub
    particles.spread = 6.3f;
    particles.startSpeedMin = 0.2f, particles.startSpeedMax = 0.6f;
    particles.gravity = 0;
    particles.startLifetime = 0.6f;
    particles.startSize = 0.3f, particles.endSize = 0.7f;
    effect.EffectParticleSystem = &particles;
    meter.voltammeterEffect = &effect;
}

// The point a share `t` of the way along a polyline, by length.
Vec3 PointAlong(const std::vector<Vec3>& points, float t) {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += (points[i] - points[i - 1]).Length();
    float left = total * t;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float len = (points[i] - points[i - 1]).Length();
        if (left <= len && len > 0) return points[i - 1] + (points[i] - points[i - 1]) * (left / len);
        left -= len;
    }
    return points.back();
}

void Flame(Scene& scene, GameObject& fire, Vec3 at, float phase) {
    auto& flame = WorldKit::Sprite(scene, "Flame", &fire, at + Vec3{0, FlameSize.y * 0.35f, 0}, Sprites::Flame, FlameSize, SortFlame);
    flame.GetComponent<zt::SpriteRenderer>()->pivot = {0.5f, 0.1f};
    flame.AddComponent<FireLook>().Phase = phase;
    auto& smoke = WorldKit::Sprite(scene, "Smoke", &fire, at + Vec3{0, FlameSize.y, 0}, Sprites::Smoke, SmokeSize, SortSmoke, SmokeColor);
    auto& puff = smoke.AddComponent<FireLook>();
    puff.Smoke = true;
    puff.Phase = phase * 1.7f;
}

// The region's fire, hidden until its cables burn: flames along every feeding cable and on the
// substation, and sparks falling from the wires.
GameObject& BuildFire(Scene& scene, Cables& cables, const RegionParts& region, int r) {
    auto& fire = scene.CreateObject("Region" + RegionNumber(r + 1) + "Fire", &cables.gameObject());
    float phase = 0.37f * r;
    if (cables.CablesRegionsParent && r < cables.CablesRegionsParent->childCount())
        for (auto* line : cables.CablesRegionsParent->GetChild(r)->gameObject().GetComponentsInChildren<zt::LineRenderer>(true)) {
            const auto points = line->WorldPositions();
            if (points.size() < 2) continue;
            for (int i = 1; i <= FlamesPerSegment; ++i)
                Flame(scene, fire, PointAlong(points, static_cast<float>(i) / (FlamesPerSegment + 1)), phase += 0.61f);
        }
    Flame(scene, fire, region.substation.transform().position() + Vec3{-0.4f, 0.3f, 0}, phase += 0.61f);
    Flame(scene, fire, region.substation.transform().position() + Vec3{0.45f, 0.1f, 0}, phase += 0.61f);
    auto& sparks = scene.CreateObject("Sparks", &fire);
    sparks.transform().localPosition = region.substation.transform().position() + Vec3{0, 0.6f, 0};
    auto& particles = sparks.AddComponent<zt::ParticleSystem>();
    particles.startColor = SparkColor;
    particles.rateOverTime = 14;
    particles.direction = {0, -1};  // they drop from the wires, yellow cooling to red
    particles.spread = 2.4f;
    particles.startSpeedMin = 0.4f, particles.startSpeedMax = 1.6f;
    particles.gravity = 5;
    particles.startLifetime = 0.9f;
    particles.startSize = 0.24f, particles.endSize = 0.06f;
    particles.emitArea = {1.4f, 0.3f};
    particles.colorOverLifetime = zt::Gradient({{0, {1, 1, 0.7f, 1}}, {0.5f, {1, 0.6f, 0.2f, 1}}, {1, {0.8f, 0.15f, 0.1f, 1}}},
                                               {{0, 1}, {0.7f, 0.9f}, {1, 0}});
    // Smoke rises from the burning substation, growing and thinning out.
    auto& smoke = scene.CreateObject("SmokeParticles", &sparks).AddComponent<zt::ParticleSystem>();
    smoke.sprite = Sprites::Puff;
    smoke.startColor = SmokeColor;
    smoke.rateOverTime = 4;
    smoke.spread = 0.7f;
    smoke.startSpeedMin = 0.3f, smoke.startSpeedMax = 0.8f;
    smoke.gravity = -0.6f;
    smoke.startLifetime = 2.4f;
    smoke.startSize = 0.5f, smoke.endSize = 1.6f;
    smoke.emitArea = {0.8f, 0.2f};
    smoke.colorOverLifetime = zt::Gradient({}, {{0, 0}, {0.2f, 0.7f}, {1, 0}});
    fire.SetActive(false);
    return fire;
}

// A cable from the substation to its car station, humming once the station is bought.
void BuildCarStationCable(Scene& scene, Cables& cables, GameObject& parent, const RegionParts& region) {
    auto& group = scene.CreateObject("CarStation" + RegionNumber(region.substation.ID) + " Cables", &parent);
    const Vec3 from = region.substation.transform().position() + Vec3{0.5f, -0.6f, 0};
    const Vec3 to = region.carStation.transform().position() + Vec3{0, 0.3f, 0};
    WorldKit::Cable(scene, "Cable", &group, from, to, 0.05f, cables.NoHumCables);
    // Region 4's station, the network's largest, is fed by a bundle of three.
    if (region.substation.ID != 4) return;
    auto& extra = scene.CreateObject("CarStation04ExtraCables", &cables.gameObject());
    for (float shift : {-ExtraCableGap, ExtraCableGap})
        cables.CarStation04ExtraCables.push_back(
            &WorldKit::Cable(scene, "Cable", &extra, from + Vec3{shift, 0, 0}, to + Vec3{shift, 0, 0}, 0.04f, cables.NoHumCables));
}

void BuildReviveButton(Scene& scene, const HudParts& hud, const RegionParts& region, ReviveManager& revive, int r) {
    auto& button = UiKit::MakeButton(scene, "ReviveButton" + RegionNumber(r + 1), hud.billboards, UiKit::GreenLook.sprite,
                                     UiKit::GreenLook.tint, "REVIVE", [&revive] { revive.ReviveButton(); });
    UiKit::Rect(button.gameObject()).sizeDelta = ReviveSize;
    UiKit::Rect(button.gameObject()).pivot = {0.5f, 1};
    auto& follow = button.gameObject().AddComponent<UIWorldFollower>();
    GameObject& substation = region.substation.gameObject();
    follow.Target = &substation.transform();
    follow.WorldOffset = ReviveOffset;
    const Vec3 at = substation.transform().position();
    // Beside the substation, clear of its billboard too, which is a little wider.
    float left = 0, right = 0;
    for (const auto* s : {substation.GetComponent<zt::SpriteRenderer>(), region.billboardAnchor.gameObject().GetComponent<zt::SpriteRenderer>()})
        if (s) {
            const zt::Rect w = s->WorldRect();
            left = std::min(left, w.x - at.x);
            right = std::max(right, w.x + w.w - at.x);
        }
    const auto* station = region.carStation.gameObject().GetComponent<zt::SpriteRenderer>();
    const float stationLeft = station ? station->WorldRect().x - at.x : left;
    follow.Spots = {{ReviveOffset, {0.5f, 1}},
                    {{right + ReviveGap, 0, 0}, {0, 0.5f}},
                    {{stationLeft - ReviveGap, ReviveOffset.y, 0}, {1, 1}},
                    {{left - ReviveGap, 0, 0}, {1, 0}},
                    {{left - ReviveGap, 0, 0}, {1, 0.5f}}};
    for (const auto* s : substation.GetComponentsInChildren<zt::SpriteRenderer>(true)) follow.KeepClear.push_back(s);
    for (zt::Transform* child : region.region.transform().children())
        if (const auto* s = child->gameObject().GetComponent<zt::SpriteRenderer>(); s && s->sprite == Sprites::VoltammeterDial)
            follow.KeepClear.push_back(s);
    button.gameObject().AddComponent<DisableReviveButton>().ID = r;
    button.gameObject().SetActive(false);
}

}  // namespace

void BuildCableHazards(Scene& scene, const WorldParts& world, const CableMeters& meters, const HudParts& hud) {
    Cables& cables = world.cables;
    cables.BurntCables = std::make_shared<zt::Material>(zt::Material{Sprites::CableTexture, BurntColor});
    for (int r = 0; r < Balance::Regions; ++r) cables.HousesPerRegion[r] = Balance::HousesPerRegion[r];
    auto& stationCables = scene.CreateObject("CablesCarStationsParent", &cables.gameObject());
    cables.CablesCarStationsParent = &stationCables.transform();
    ReviveManager* revive = hud.hud.GetComponent<ReviveManager>();
    for (int r = 0; r < Balance::Regions; ++r) {
        const RegionParts& region = world.regions[r];
        if (meters[r]) BuildDial(scene, region, *meters[r], r);
        cables.VFXRegionsFire[r] = &BuildFire(scene, cables, region, r);
        BuildCarStationCable(scene, cables, stationCables, region);
        if (revive) BuildReviveButton(scene, hud, region, *revive, r);
    }
}
