#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frontend/Art.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "sim/Harness.h"

namespace {

// A name the art does not know would show as a loud placeholder: every picture the game names, in the
// world, the interface, the buttons' looks and the cables, must be one the art paints.
TEST(FrontendArt, PaintsEveryPictureTheGameNames) {
    Harness game;
    game.advance(2);
    game.press("FirstStartButton");  // lights a house: its glow and money pop-up are made now
    game.advance(2);
    zt::Scene& scene = zt::Scene::Main();
    std::set<std::string> names;
    for (auto* s : scene.FindObjectsOfType<zt::SpriteRenderer>(true)) names.insert(s->sprite);
    for (auto* i : scene.FindObjectsOfType<zt::Image>(true)) names.insert(i->sprite);
    for (auto* b : scene.FindObjectsOfType<zt::Button>(true)) names.insert({b->pressedSprite, b->disabledSprite});
    for (auto* l : scene.FindObjectsOfType<zt::LineRenderer>(true)) names.insert(l->sharedMaterial()->texture);
    names.erase("");
    EXPECT_GT(names.size(), 10u);
    for (const std::string& name : names) EXPECT_NE(frontend::Art::Find(name), nullptr) << name;
}

}  // namespace
#endif
