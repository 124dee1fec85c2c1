#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace zt {
class GameObject;
class SpriteRenderer;
}  // namespace zt

// The small lamp on a boostable building: once the building is in its region's circuit it flashes while
// the power boost runs. A train station's lamp flashes only while the train stands in the station.
class UISelectionLamp : public zt::Component {
public:
    std::string ID;  // "R1C" to "R4C" for car stations, "R1T" to "R4T" for train stations
    std::string SelectedLamp, OffLamp;       // lit and unlit sprites
    zt::SpriteRenderer* LampRenderer = nullptr;  // the child named "Lamp"
    zt::GameObject* Effects = nullptr;           // the child named "Effects", its glow
    bool On = false;
    bool canBlink = true;

    bool Blinking() const { return _blinking; }
    bool InCircuit() const { return _inCircuit; }
    // Joins the boost's events; a second call changes nothing.
    void GetInCircuit();
    // One double flash, unless one runs or the lamp may not blink.
    void Blink();
    // The train arrived (true) or left (false).
    void FixTrainCable(bool add);
    void RestraintEffect(bool on);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    zt::Routine BlinkSequence();
    void Light(bool on);
    bool _blinking = false;
    bool _inCircuit = false;
};
