#pragma once
#include "economy/HouseType.h"
#include "platform/AnimationCurve.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Scene.h"

namespace zt {
class GameObject;
class SpriteRenderer;
}  // namespace zt

// One house of a region: dark until the power plant reaches it, then lit with its light effect, a money
// pop-up and, for most types, a flickering window.
class House : public zt::Component {
public:
    ::HouseType HouseType = ::HouseType::A;
    zt::Scene::Template LightsOnVFX;
    zt::Scene::Template PopUpMoneyVFX;
    zt::Vec3 VFXLocalPoistion{};  // zero: the effect stays where it was created
    zt::GameObject* instantiatedVFX = nullptr;
    zt::GameObject* instantiatedMoney = nullptr;
    bool hasLight = false;  // not cleared when the house is switched off
    bool hasLightSprite = false;
    zt::SpriteRenderer* LightRenderer = nullptr;
    zt::SpriteRenderer* HousesRenderer = nullptr;
    zt::AnimationCurve FlickerCurve;
    zt::Color TempColor{};
    float animateValue = 0;
    float animateSpeed = 1;
    zt::Color OffColor{};

    static constexpr zt::Vec3 MoneyPopUpPosition{-0.35f, 1.69f, 0};

    void LightsOn();
    void LightsOff();

    // Switched off (by a fire): the window is dark and does not flicker until the lights come on again.
    bool Dark() const { return _dark; }

    // How far the window's flicker has run along its curve: animateValue at the moment the house first
    // lit, moving on at animateSpeed per second of game time since (dark or not).
    float FlickerValue() const;

    void Awake() override;
    void Start() override;
    // The window's light, worked out only when a frame is drawn.
    void OnWillRender() override;

private:
    bool _dark = false;
    double _litSince = -1;  // game time of the first lighting; below 0 before it
};
