/*
 * Lights the houses of one region one by one and darkens them while its cables burn. Initialize
 * collects the house renderers, and LightUpNewHouse uses OnCounts as the index of the next one, so
 * their order is the order of lighting. The count also triggers the wind towers and the
 * substation's full functionality. A fire stores the lit houses in TemporaryOffHouses, and the
 * repair lights exactly those again.
 */
#include "economy/Distribution.h"

#include <string>

#include "economy/House.h"
#include "economy/Substation.h"
#include "economy/WindTowers.h"
#include "effects/VFXManager.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"

void Distribution::Awake() {
    // Adds half the houses to the value set beforehand: 1 with 10 houses becomes 6. It must run
    // once only, as a second run would add the half again.
    _bigTowerInterval = _bigTowerInterval + HouseCounts / 2;
    Initialize();
    for (auto* renderer : HouseRenderes)
        if (auto* house = renderer->gameObject().GetComponent<House>()) house->LightsOff();
}

void Distribution::Initialize() {
    parentSubstation = gameObject().GetComponentInParent<Substation>(true);
    // Emptied first, so that a repeated call does not list houses twice.
    HouseRenderes.clear();
    HouseRenderes.reserve(HouseCounts);
    TemporaryOffHouses.clear();
    for (auto* renderer : gameObject().GetComponentsInChildren<zt::SpriteRenderer>())
        if (renderer->gameObject().tag == "House") HouseRenderes.push_back(renderer);
    if (static_cast<int>(HouseRenderes.size()) != HouseCounts)
        zt::Log::Error("\"" + gameObject().name + "\" expects " + std::to_string(HouseCounts) + " houses, found " +
                       std::to_string(HouseRenderes.size()));
}

void Distribution::LightUpNewHouse() {
    // A region that counts more houses than it has still fills up, so the game goes on; the missing
    // houses just stay unseen.
    if (OnCounts < static_cast<int>(HouseRenderes.size())) {
        // OnCounts is still the number lit before this one, which makes it the zero-based index of
        // the next house.
        zt::SpriteRenderer* renderer = HouseRenderes[OnCounts];
        if (auto* house = renderer->gameObject().GetComponent<House>()) house->LightsOn();
        zt::Audio::Play(zt::SoundCue::HouseLit);
        if (HouseUnlockVFX) {
            HouseUnlockVFX->transform().SetPosition(renderer->transform().position());
            HouseUnlockVFX->Play();
        }
        if (auto* vfx = VFXManager::instance.get()) vfx->PlayUnlockVfxOnPowerPlant();
    } else {
        zt::Log::Error("\"" + gameObject().name + "\" has no house number " + std::to_string(OnCounts + 1) + " to light");
    }
    // Noted before the count goes up; the two tests further down need the count with the new house
    // in it.
    const bool first = OnCounts == 0;
    ++OnCounts;
    auto* towers = WindTowers::instance.get();
    if (first && towers) towers->AddSmallTower();
    // Equality makes the change happen once, at the house that reaches the interval: with an
    // interval of 6, the sixth.
    if (OnCounts == _bigTowerInterval && towers) towers->ChangeToBigTower();
    // Compares with the expected number, not the houses found, so a region short of houses can
    // still be completed.
    if (OnCounts == HouseCounts && parentSubstation) parentSubstation->HasFullFunctionality = true;
}

void Distribution::OccupyTemporaryList() {
    for (auto* renderer : HouseRenderes)
        if (auto* house = renderer->gameObject().GetComponent<House>(); house && house->hasLight)
            TemporaryOffHouses.push_back(renderer);
}

void Distribution::OnRegionCablesOnFire() {
    // The lit houses must be noted before the lights go out, since hasLight is what picks them.
    OccupyTemporaryList();
    for (auto* renderer : TemporaryOffHouses)
        if (auto* house = renderer->gameObject().GetComponent<House>()) house->LightsOff();
}

void Distribution::OnRegionCablesRepair() {
    for (auto* renderer : TemporaryOffHouses)
        if (auto* house = renderer->gameObject().GetComponent<House>()) house->LightsOn();
    // Emptied so that the next fire starts a new list.
    TemporaryOffHouses.clear();
}
