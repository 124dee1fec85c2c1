#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace zt {
class GameObject;
class LineRenderer;
class SpriteRenderer;
}  // namespace zt

// The small lamp on a boostable building: once the building is in its region's circuit it flashes while
// the power boost runs, and while the boost runs in its region the building's cables wear the boosted
// look. A train station's lamp flashes, and its station's cable carries power, only while the train
// stands in the station. The glow follows the flashes when a frame is drawn, so that flashing does not
// show and hide objects in a headless run, where nothing is seen.
class UISelectionLamp : public zt::Component {
public:
    std::string ID;  // "R1C" to "R4C" for car stations, "R1T" to "R4T" for train stations
    std::string SelectedLamp, OffLamp;       // lit and unlit sprites
    zt::SpriteRenderer* LampRenderer = nullptr;  // the child named "Lamp"
    zt::GameObject* Effects = nullptr;           // the child named "Effects", its glow
    bool On = false;
    bool canBlink = true;
    // The building's cables: one of the boosted look's shared lists, taken when the lamp first shows.
    std::vector<zt::LineRenderer*>* MyCables = nullptr;
    zt::LineRenderer* MyTrainCable = nullptr;  // a train station's own cable, in its list only while the train is in

    // The region (0 to 3) and the kind ('C' car station, 'T' train station) named by the ID; -1 and 0
    // for an ID of no building.
    int Region() const;
    char Building() const;

    bool Blinking() const { return _blinking; }
    bool InCircuit() const { return _inCircuit; }
    // Joins the boost's events; a second call changes nothing.
    void GetInCircuit();
    // One double flash, unless one runs or the lamp may not blink.
    void Blink();
    // The train arrived (true) or left (false).
    void FixTrainCable(bool add);
    void RestraintEffect(bool on);
    // A boost started or ended: the lamp's cables take the boosted look, or their own again (the fire's
    // look if its region burns).
    void ApplyVFXonCables();
    void DisableVFXonCables();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnWillRender() override;

private:
    zt::Routine BlinkSequence();
    void Light(bool on);
    void TakeCables();
    bool _blinking = false;
    bool _inCircuit = false;
    bool _tookCables = false;
    bool _dressed = false;  // this boost dressed the lamp's cables
};
