/*
 * Opens the game scene by its build index on start.
 */
#include "core/LvlLoader.h"

#include "platform/Scene.h"

void LvlLoader::Start() { zt::SceneManager::LoadScene(GameSceneBuildIndex); }
