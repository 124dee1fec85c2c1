/*
 * Fills the given scene with one object, "Boot", carrying an LvlLoader.
 */
#include "core/LvlLoader.h"
#include "scene/Scenes.h"

void BuildBootScene(zt::Scene& scene) { scene.CreateObject("Boot").AddComponent<LvlLoader>(); }
