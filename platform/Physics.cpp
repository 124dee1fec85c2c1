/*
 * Finds the object under a screen point by testing the point against each collider's world
 * rectangle, not by following a ray through space. For the pointer, the user interface is asked
 * first, and any element hit there hides the world behind it.
 */
#include "platform/Physics.h"

#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"

namespace zt {

std::optional<RaycastHit> Physics::Raycast(const Camera& camera, Vec2 screenPoint, std::uint32_t layerMask) {
    Vec3 world = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    std::optional<RaycastHit> best;
    float bestZ = 0;
    for (BoxCollider* c : Scene::Main().FindObjectsOfType<BoxCollider>()) {
        GameObject& g = c->gameObject();
        if (!c->enabled()) continue;
        // A layer outside 0 to 31 is skipped first, because shifting a 32-bit value that far is
        // undefined.
        if (g.layer < 0 || g.layer > 31 || !(layerMask & (1u << g.layer))) continue;
        if (!c->WorldRect().Contains(world.xy())) continue;
        float z = c->transform().position().z;
        // On equal z the later collider in the list wins, hence <= and not <.
        if (!best || z <= bestZ) {
            best = RaycastHit{&g, c, {world.x, world.y, z}};
            bestZ = z;
        }
    }
    return best;
}

GameObject* Physics::ObjectUnderPointer() {
    const Input::Pointer pointer = Input::primary();
    if (!EventSystem::RaycastAll(pointer.position).empty()) return nullptr;
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    auto hit = Raycast(*camera, pointer.position);
    return hit ? hit->gameObject : nullptr;
}

}  // namespace zt
