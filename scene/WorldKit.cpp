/*
 * Each helper creates a named object under the given parent, adds one drawing component, fills in
 * its settings and returns a reference, so callers such as BuildPowerPlant can go on tuning the
 * result.
 */
#include "scene/WorldKit.h"

#include "platform/LineRenderer.h"
#include "platform/Material.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"

namespace WorldKit {

zt::GameObject& Sprite(zt::Scene& scene, const std::string& name, zt::GameObject* parent, zt::Vec3 at,
                       const char* sprite, zt::Vec2 size, int order, zt::Color color) {
    auto& o = scene.CreateObject(name, parent);
    // Being local, the offset follows the parent: a small tower's rotor sits 2.4 * 0.45 = 1.08
    // above its tower's position.
    o.transform().localPosition = at;
    auto& r = o.AddComponent<zt::SpriteRenderer>();
    r.sprite = sprite;
    r.size = size;
    r.sortingOrder = order;
    r.color = color;
    return o;
}

zt::LineRenderer& Cable(zt::Scene& scene, const std::string& name, zt::GameObject* parent, zt::Vec3 from,
                        zt::Vec3 to, float width, const std::shared_ptr<zt::Material>& material) {
    auto& o = scene.CreateObject(name, parent);
    auto& line = o.AddComponent<zt::LineRenderer>();
    zt::Vec3 middle = (from + to) * 0.5f;
    // The drop is fixed whatever the span: ends (0, 0) and (4, 2) give a middle of (2, 0.85).
    middle.y -= 0.15f;  // cables sag a little between their ends
    line.positions = {from, middle, to};
    line.widthMultiplier = width;
    line.startColor = line.endColor = zt::Color{1, 1, 1, 1};  // the look is all in the materials
    line.sortingOrder = SortCable;
    line.SetMaterials(material, material);
    return line;
}

zt::ParticleSystem& Burst(zt::Scene& scene, const std::string& name, zt::GameObject* parent, zt::Color color,
                          int count, float seconds) {
    auto& burst = scene.CreateObject(name, parent).AddComponent<zt::ParticleSystem>();
    burst.startColor = color;
    // With no steady rate, burstCount is the only source of particles.
    burst.rateOverTime = 0;
    burst.burstCount = count;
    burst.duration = seconds;
    return burst;
}

}  // namespace WorldKit
