#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace zt {
class GameObject;
}

// The extra production that feeds the boostable buildings: its unboosted level (the charging rates of
// every unlocked building) and the level now, which each tap multiplies and each decay step divides by
// the same factor. Whatever lies above the base is the boost.
class PowerBoostManager : public zt::Component {
public:
    static inline zt::Handle<PowerBoostManager> instance;

    // Raised every frame while there is a boost, when a boost begins and when it ends.
    static inline zt::Event HavingExtraPower;
    static inline zt::Event ExtraPowerTriggered;
    static inline zt::Event ExtraPowerOut;

    // The single-precision 1.08 widened to double: taps multiply and decay steps divide by exactly this.
    static constexpr double BoostFactor = static_cast<double>(1.08f);

    // The power handle, its base and its on-screen control: hidden until the first boostable building is
    // bought.
    zt::GameObject* PowerTapHandleObject = nullptr;
    zt::GameObject* PowerTapBaseObject = nullptr;
    zt::GameObject* UIPowerTapObject = nullptr;

    void BoostInPowerplant();
    // One decay step, clamped to the base; false when the base was reached.
    bool HinderInPowerPlant();
    // A building's charging rate joins the network: both levels grow by it, so the boost stays as it was.
    void AddToBaseExtra(float extra);
    // The boost is dropped at once.
    void BoostDropDown();
    // The boost: the extra production above its base.
    double GetCurrentExtraProduction() const { return _wholeExtraProduction - _baseExtra; }
    // The boost load on the cables of the region in the circuit.
    double ExtraWattInVoltammeter() const { return GetCurrentExtraProduction(); }
    double GetWholeExtraProduction() const { return _wholeExtraProduction; }
    double GetBaseExtra() const { return _baseExtra; }
    // The extra production against ten times its base: 0.1 without a boost, 1 at ten times the base.
    // Before any building is bought (both levels 0) there is no boost, and it is 0.1 as well.
    double GetLerpPowerHandleLerpValue() const;
    // A boostable building was bought: the handle shows, and its tutorial is asked for while not yet seen.
    // Writing false does nothing.
    void SetFirstBoostableInGame(bool value);
    bool ExtraPowerInCircuit() const { return _extraPowerInCircuit; }
    // Announces a boost beginning (true) or ending (false).
    void SetExtraPowerInCircuit(bool value);

    void Awake() override;
    void Update() override;

private:
    double _wholeExtraProduction = 0;
    double _baseExtra = 0;
    bool _extraPowerInCircuit = false;
};
