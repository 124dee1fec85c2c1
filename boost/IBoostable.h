#pragma once

// A building that the power boost speeds up: the car stations, the train stations and the train.
class IBoostable {
public:
    virtual ~IBoostable() = default;
    // Recomputes the building's charge speed for the present boost.
    virtual void Boost() = 0;
    // Recomputes it after a decay step of the boost.
    virtual void Hinder() = 0;
    // Only a subscribed building is boosted or hindered.
    virtual bool SubscribedToElectricCircuit() const = 0;
    virtual void SetSubscribedToElectricCircuit(bool value) = 0;
};
