#include "scene/Scenes.h"

void BuildWorld(zt::Scene&) {}
