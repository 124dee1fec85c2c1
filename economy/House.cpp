/*
 * Switches one house between lit and dark and works out its window's flicker. The effects are
 * created at the first lighting and from then on only switched on and off. The flicker is not
 * advanced frame by frame: its position follows from the game time since the first lighting, and
 * drawing a frame turns that position into the window's alpha.
 */
#include "economy/House.h"

#include <cmath>

#include "effects/HousesVFX.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

void House::Awake() { HousesRenderer = gameObject().GetComponent<zt::SpriteRenderer>(); }

void House::Start() {
    if (!HasWindowLight(HouseType)) return;
    if (auto* curves = HousesVFX::instance.get()) FlickerCurve = curves->CurveOf(HouseType);
    hasLightSprite = true;
    TempColor = {1, 1, 1, 1};
}

void House::LightsOn() {
    if (!instantiatedVFX) {
        if (LightsOnVFX) {
            instantiatedVFX = &scene().Instantiate(LightsOnVFX, &gameObject());
            // The squared length is compared, so an offset shorter than 0.00001 counts as zero and
            // leaves the effect where it was created.
            zt::Vec3 d = VFXLocalPoistion - zt::Vec3{};
            if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) instantiatedVFX->transform().localPosition = VFXLocalPoistion;
        }
    } else {
        instantiatedVFX->SetActive(true);
    }
    if (!instantiatedMoney) {
        if (PopUpMoneyVFX) {
            instantiatedMoney = &scene().Instantiate(PopUpMoneyVFX, &gameObject());
            instantiatedMoney->transform().localPosition = MoneyPopUpPosition;
        }
    } else {
        instantiatedMoney->SetActive(true);
    }
    if (HasWindowLight(HouseType) && !LightRenderer && transform().childCount() > 0)
        LightRenderer = transform().GetChild(0)->gameObject().GetComponentInChildren<zt::SpriteRenderer>(true);
    // LightsOff leaves hasLight set, so relighting keeps the first start time and the flicker does
    // not jump back to its beginning.
    if (!hasLight) _litSince = zt::Time::time();
    hasLight = true;
    _dark = false;
    if (HousesRenderer) HousesRenderer->color = {1, 1, 1, 1};
}

void House::LightsOff() {
    if (instantiatedVFX) instantiatedVFX->SetActive(false);
    if (instantiatedMoney) instantiatedMoney->SetActive(false);
    if (HousesRenderer) HousesRenderer->color = OffColor;
    // Stops OnWillRender from overwriting the zero alpha set below.
    _dark = true;
    if (LightRenderer) LightRenderer->color.a = 0;
}

float House::FlickerValue() const {
    if (_litSince < 0) return animateValue;
    return animateValue + static_cast<float>((zt::Time::time() - _litSince) * animateSpeed);
}

void House::OnWillRender() {
    // A switched-off window stays dark; its flicker runs on unseen, to go on from there when lit again.
    if (!hasLight || !hasLightSprite || _dark || !LightRenderer) return;
    // The flicker curves repeat, so a lit window keeps flickering.
    const float value = FlickerValue();
    const float length = FlickerCurve.Duration();
    // Wraps the value into the curve's span: with the first key at 0.5 and a length of 2, a value
    // of 5 is read at 1.5. A zero length skips fmod, which would give NaN.
    const float at = length > 0 ? FlickerCurve.Keys().front().time + std::fmod(value, length) : value;
    LightRenderer->color = {TempColor.r, TempColor.g, TempColor.b, FlickerCurve.Evaluate(at)};
}
