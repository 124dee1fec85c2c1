#pragma once
#include "frontend/Renderer.h"

namespace frontend {

// Turns the live scene into drawing commands: the world as the main camera sees it (sprites and
// cables back to front), then every user-interface canvas scaled to the screen. It only reads the
// scene, so the same frame can go to the window, to a picture file or to a counter.
class SceneDrawer {
public:
    // `Screen` must already hold the renderer's size.
    static void Draw(Renderer& renderer);

private:
    static void DrawWorld(Renderer& renderer);
    static void DrawInterface(Renderer& renderer);
};

}  // namespace frontend
