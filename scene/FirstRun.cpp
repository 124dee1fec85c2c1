#include "scene/Scenes.h"

void BuildFirstRun(zt::Scene&, zt::GameObject&) {}
