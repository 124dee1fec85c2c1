#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace zt {
class ParticleSystem;
}

// The effects that follow the network: the burst at the power plant when a house lights up, and the
// wind, leaves and clouds that blow round the plant while the power boost runs, faster and fuller as
// the boost grows.
class VFXManager : public zt::Component {
public:
    static inline zt::Handle<VFXManager> instance;

    zt::ParticleSystem* HouseUnlockVfxOnPowerPlant = nullptr;
    std::array<zt::ParticleSystem*, 2> Winds{}, Leaves{}, Clouds{};

    void PlayUnlockVfxOnPowerPlant();
    // A boost starts: the wind blows.
    void StartWinds();
    // Every frame of a boost: the effects follow its strength.
    void SpeedUpWinds();
    // The boost ends: all calm again.
    void StopWinds();
    // The effects for a boost ratio r (the extra production against ten times its base): the speed is
    // 8 r within 0.8 and 3; leaves come above 0.1, clouds from 0.2.
    void Blow(float r);
    static float SimulationSpeedFor(float r);

    float WindsSimulationSpeed() const { return _windsSimulationSpeed; }
    float WindsSpeed() const { return _windsSpeed; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetEmission(const std::array<zt::ParticleSystem*, 2>& effects, bool on) const;
    void SetSpeed(float speed) const;
    float _windsSimulationSpeed = 1;
    float _windsSpeed = 0;
};
