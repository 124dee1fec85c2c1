#pragma once

// What the thieves' scheduler needs of a building it may send a thief to.
class IRobbable {
public:
    virtual ~IRobbable() = default;

    virtual int SecurityNotificationID() const = 0;
    // A thief has been sent and not yet chased away (or driven off with nothing).
    virtual bool BeingRobbed() const = 0;
    // The income per second that the thief at work here takes; 0 while none is.
    virtual double TotalRobbedAmount() const = 0;

    // A thief is sent; `amount` is the least income worth his trip.
    virtual void GetRobbed(double amount) = 0;
    // The thief has arrived and starts taking income.
    virtual void GetRobbedAfterAnimation(double amount) = 0;
    // The thief was tapped away: `amount` goes back to the region.
    virtual void StopRobberyOnTouch(double amount) = 0;
    virtual void SubscribeToRobbery() = 0;
    virtual void UnsubscribeToRobbery() = 0;
};
