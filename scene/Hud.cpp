#include "scene/Scenes.h"

void BuildHud(zt::Scene&, zt::GameObject&) {}
