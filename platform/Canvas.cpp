/*
 * Scales the interface to the screen and gathers the graphics to draw. Canvases are sorted first,
 * then each hierarchy is walked parent before child.
 */
#include "platform/Canvas.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace zt {

float Canvas::scaleFactor() const {
    float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    float shortScreen = std::min(sw, sh);
    float shortRef = std::min(referenceResolution.x, referenceResolution.y);
    // A 720 by 1280 screen against 1080 by 1920 gives 720 / 1080 = 0.667, so CanvasSize is again
    // 1080 by 1920.
    return shortRef > 0 ? shortScreen / shortRef : 1.f;
}

Vec2 Canvas::CanvasSize() const {
    float f = scaleFactor();
    return {Screen::width() / f, Screen::height() / f};
}

namespace {
void CollectGraphics(const Transform& t, std::vector<Graphic*>& out) {
    const GameObject& g = t.gameObject();
    // A hidden object cuts off its whole subtree, while a disabled graphic leaves only itself out.
    if (!g.IsAlive() || !g.activeSelf()) return;
    for (Graphic* gr : g.GetComponents<Graphic>())
        if (gr->enabled()) out.push_back(gr);
    for (Transform* c : t.children()) {
        // An enabled canvas below is drawn on its own, by its sorting order; a disabled one in place.
        const Canvas* own = c->gameObject().GetComponent<Canvas>();
        // Descending into an enabled canvas would list its graphics twice, since
        // GraphicsInDrawOrder starts a walk from it too.
        if (!own || !own->enabled()) CollectGraphics(*c, out);
    }
}
}  // namespace

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() {
    std::vector<Canvas*> canvases = Scene::Main().FindObjectsOfType<Canvas>();
    // Stable, so canvases with equal sorting order stay in the order they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Graphic*> out;
    for (Canvas* c : canvases) CollectGraphics(c->transform(), out);
    return out;
}

}  // namespace zt
