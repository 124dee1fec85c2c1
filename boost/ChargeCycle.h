#pragma once
#include <functional>

#include "platform/Routine.h"

namespace zt {
class Image;
}

// One charge of a building's bar, shared by the car stations and the train: the bar fills by
// `perSecond` of its length each second of game time until it is full, then `full` runs. A bar found
// full counts as a completed charge (a restore can leave one exactly full, and it would otherwise never
// charge again); while `stopped` holds (its region burns) the charge ends without paying.
class ChargeCycle {
public:
    static zt::Routine Run(zt::Image* bar, const float& perSecond, std::function<bool()> stopped,
                           std::function<void()> full);
};
