#include "hazards/RobberyOnTouch.h"

#include "economy/Substation.h"
#include "hazards/Robbery.h"
#include "hazards/SubPole.h"
#include "platform/Audio.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Physics.h"

SubPole* RobberyOnTouch::Parent() {
    if (!RobbableParent) RobbableParent = gameObject().GetComponentInParent<SubPole>(true);
    return RobbableParent;
}

void RobberyOnTouch::Start() { Parent(); }

void RobberyOnTouch::StartRobbing() {
    SubPole* pole = Parent();
    if (!pole || !pole->ParentSubstation) return;
    const Robbery* thieves = Robbery::instance.get();
    pole->GetRobbedAfterAnimation(thieves ? thieves->AmountToTake(pole->ParentSubstation->CurrentIncome()) : 0);
}

void RobberyOnTouch::OnTap() {
    SubPole* pole = Parent();
    if (!pole) return;
    if (pole->BeingRobbed()) zt::Audio::Play(zt::SoundCue::ThiefTappedAway);
    pole->StopRobberyOnTouch(pole->TotalRobbedAmount());
}

void RobberyOnTouch::Update() {
    const zt::Input::Pointer pointer = zt::Input::primary();
    if (!pointer.pressed) return;
    auto* collider = gameObject().GetComponent<zt::BoxCollider>();
    if (!collider || !collider->enabled()) return;
    // A touch on the HUD is the HUD's.
    if (!zt::EventSystem::RaycastAll(pointer.position).empty()) return;
    const zt::Camera* camera = zt::Camera::main();
    if (!camera) return;
    auto hit = zt::Physics::Raycast(*camera, pointer.position);
    if (hit && hit->gameObject == &gameObject()) OnTap();
}
