#pragma once
#include "platform/Routine.h"

namespace zt {
class Image;
}

// A building that charges a bar and pays when it is full: the car stations and the train.
class ChargedBuilding {
public:
    virtual ~ChargedBuilding() = default;

    // A completed charge: the income is paid, the bar empties and the next charge starts.
    virtual void PayUp() = 0;

protected:
    // While this holds (its region burns) a charge ends without paying.
    virtual bool ChargeStopped() const = 0;
    // One charge: the bar fills by `perSecond` of its length each second of game time until it is full,
    // then PayUp. A bar found full counts as a completed charge (a restore can leave one exactly full,
    // and it would otherwise never charge again).
    zt::Routine Charge(zt::Image* bar, const float& perSecond);
};
