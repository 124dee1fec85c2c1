#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "tutorials/TutorialName.h"

namespace zt {
class GameObject;
}  // namespace zt

// The reverse of a picture's flight onto its building: the first time the picture is shown on the HUD it
// appears on the building it stands for, at the building's size, and flies from there along the same
// gentle arc into its place on the HUD, taking its own size back on the way. It arrives when its
// progress reaches 1 (one second of game time) and holds until 1.5; then it tells the tutorial flow,
// which goes on only for the power plant's tutorial. It flies once: shown again later, it stays in its
// HUD place.
class CreatingHudTutorial : public zt::Component {
public:
    // The building the picture stands for, where it first appears.
    zt::GameObject* TargetTransform = nullptr;
    TutorialName tutorialName = TutorialName::Intro;
    // How far the arc bows upwards, as a share of the flight's length.
    float ArcHeight = 0.25f;
    // The card behind the picture on the HUD: it comes as the picture lands in front of it.
    zt::GameObject* Backing = nullptr;
    // 0 before the flight, 1.5 at its end; never reset, so a picture flies once.
    float lerpValue = 0;

    static constexpr float ArrivalProgress = 1;
    static constexpr float EndProgress = 1.5f;

    // Starts the flight from the building (shown pictures start it themselves the first time).
    void ResizeToAsset();
    // Puts the picture in its HUD place at once and ends the flight there (a flight onto the building
    // that starts meanwhile takes it from there).
    void Finish();
    bool Flying() const { return _flying; }

    void OnEnable() override;
    void OnDisable() override;

private:
    zt::Routine LerpToAsset();
    void RestoreHudPlace();
    void ProceedInTutorial();

    struct Place {
        zt::Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    Place _hud{};
    bool _flying = false;
    zt::RoutineId _flight = 0;
};
