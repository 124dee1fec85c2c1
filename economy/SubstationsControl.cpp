/*
 * Turns each plant upgrade into progress of the regions and sells their combined income once per
 * tick. HandleProduction works on the region at CurrentSubstationIndex, which moves only forward,
 * one region at a time. TotalIncome is a stored sum that SellElectricity pays out as it stands, so
 * whoever changes a region's income must have FixCurrentIncome run afterwards.
 */
#include "economy/SubstationsControl.h"

#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "hazards/Cables.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "ui/UIManager.h"
#include "ui/UISpriteChanger.h"

void SubstationsControl::Awake() {
    zt::BecomeSingleInstance(instance, this);
}

void SubstationsControl::Start() {
    // Subscribes in Start because ElectricityManagement clears the event in its Awake, which would
    // drop a listener added earlier.
    ElectricityManagement::UpgradeEvent.Add(this, &SubstationsControl::HandleProduction);
    InvokeRepeating("SellElectricity", 0, IncomeTickSeconds, [this] { SellElectricity(); });
}

void SubstationsControl::SellElectricity() { Bank::instance->RecieveIncome(TotalIncome); }

// Sums from scratch, so repeated calls do no harm. Regions not yet in the network are left out
// even when they are already bought.
void SubstationsControl::FixCurrentIncome() {
    TotalIncome = 0;
    for (Substation* s : Substations)
        if (s && s->InNetwork()) TotalIncome += s->CurrentIncome();
}

void SubstationsControl::HandleProduction() {
    const int count = static_cast<int>(Substations.size());
    // The first event both supplies and unlocks the first region. Later regions must already be
    // unlocked before the supply moves on to them.
    if (CurrentSubstationIndex == -1) {
        if (count > 0) {
            CurrentSubstationIndex = 0;
            Substation& first = *Substations[0];
            first.SetInNetwork(true);
            first.SetUnlocked(true);
            first.LightUpNewHouse();
            if (auto* cables = Cables::instance.get()) cables->OnRegionUnlocked();
        }
    } else if (CurrentSubstationIndex < count) {
        Substation& current = *Substations[CurrentSubstationIndex];
        Substation* next = CurrentSubstationIndex + 1 < count ? Substations[CurrentSubstationIndex + 1] : nullptr;
        // The flag is read again after the call because lighting a house can complete the region.
        // The upgrade that completes it lights nothing in the next region; that region's first
        // house waits for the following upgrade.
        if (!current.HasFullFunctionality) {
            current.LightUpNewHouse();
            // A region already owned is neither offered again nor does it hold the plant back: after a
            // restore the regions are bought before the plant's upgrades fill region 1.
            if (current.HasFullFunctionality && (!next || !next->Unlocked())) {
                if (auto* ui = UIManager::instance.get()) ui->ConstraintProduction(false);
                if (auto* changer = UISpriteChanger::instance.get())
                    changer->ActivateNextRegionLock(current.ID, current.NextSubUnlockBTN);
            }
        } else if (next && next->Unlocked()) {
            UnlockNewRegion();
        }
    }
    if (auto* cables = Cables::instance.get()) cables->OnHouseUnlock();
    // Comes last because LightUpNewHouse has changed a region's income without updating the total.
    FixCurrentIncome();
}

void SubstationsControl::UnlockNewRegion() {
    // Advances the index before using it, so the caller must have checked that a next region
    // exists.
    Substation& next = *Substations[++CurrentSubstationIndex];
    next.SetInNetwork(true);
    next.LightUpNewHouse();
    if (auto* cables = Cables::instance.get()) cables->OnRegionUnlocked();
}
