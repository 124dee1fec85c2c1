#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

// The player's money: every purchase takes from it, every payment goes into it, and both are announced
// so that buttons, notifications and tutorials can follow what the player can afford.
class Bank : public zt::Component {
public:
    static inline zt::Handle<Bank> instance;
    static inline zt::Event OnRecieveIncome;
    static inline zt::Event OnLoseIncome;

    double CurrentTotal() const { return _currentTotal; }
    // Stores the money and has the HUD show it.
    void SetCurrentTotal(double value);

    void RecieveIncome(double payment);
    // Does not check the balance: every purchase checks first (money equal to the price is enough).
    void TakeFromBank(double payment);

    void Awake() override;

private:
    double _currentTotal = 0;
};
