#include "scene/Scenes.h"

// The order in which the kinds of components are created and first activated (lower first).
void SetExecutionOrders() {}
