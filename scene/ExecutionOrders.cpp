#include "analytics/LogHandler.h"
#include "core/GameManager.h"
#include "core/Labratory.h"
#include "economy/Distribution.h"
#include "economy/House.h"
#include "economy/HouseAllignment.h"
#include "scene/Scenes.h"
#include "tutorials/FirstGame.h"
#include "ui/UISelectionLamp.h"

// The order in which the kinds of components are created and first activated (lower first); every
// kind not listed runs at 0, in scene order.
void SetExecutionOrders() {
    using zt::ExecutionOrder;
    // The play log opens first, so that it holds every message of the scene's creation.
    ExecutionOrder::Set<LogHandler>(-100);
    // Each house takes its own sprite, and each block its look, before the region switches them off.
    ExecutionOrder::Set<House>(-20);
    ExecutionOrder::Set<HouseAllignment>(-10);
    ExecutionOrder::Set<Distribution>(-5);
    // A building's lamp finds its picture and glow before the building (or a restore) first lights it.
    ExecutionOrder::Set<UISelectionLamp>(-3);
    // The laboratory panel takes the laboratory's levels at its creation.
    ExecutionOrder::Set<Labratory>(-1);
    // The game manager starts a first game or the restore only after every other manager has started
    // and subscribed to the bank and the power plant, since the restore replays purchases through them.
    ExecutionOrder::Set<GameManager>(100);
    // The intro subscribes to the full reset after the game manager has emptied that list.
    ExecutionOrder::Set<FirstGame>(110);
}
