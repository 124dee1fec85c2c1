#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

// The electric train that links the bought regions; it is bought and upgraded in the upgrade panel.
class Train : public zt::Component {
public:
    static inline zt::Handle<Train> instance;
    static inline zt::Event OnTrainUnlocked;

    double CurrentIncome = 0;
    double NextUpgradeCost = 0;
    double BaseIncome = 0;
    double BaseCost = 0;
    double UnlockCost = 0;

    bool Unlocked() const { return _unlocked; }

    void Awake() override;

private:
    bool _unlocked = false;
};
