#pragma once
#include "economy/IUpgradable.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

// The power plant: its upgrade level (1 to 100), its production per second and the price of the next
// upgrade. Every upgrade announces how much production it added, which the regions turn into income.
class ElectricityManagement : public zt::Component, public IUpgradable {
public:
    static inline zt::Handle<ElectricityManagement> instance;
    static inline zt::Event UpgradeEvent;

    static constexpr int MaxLevel = 100;

    double CurrentProduction() const { return _currentProduction; }
    // Stores the production and has the management billboard show it.
    void SetCurrentProduction(double value);

    int CurrentUpgradeLevel = 1;  // the restore counts on starting at 1
    float ProductionMultiplier = 1;
    double NextUpgradeCost = 0;
    double PlusProduction = 0;  // production added by the last upgrade; after InitData the whole production
    double BaseProduction = 0;
    double BaseCost = 0;
    float CostGrowthRate = 1.5f;  // kept for the record; prices come from the cost table

    void InitData();
    void Upgrade() override;
    void UpdateUpgradePanel() override;
    double GetProductionAmount() const;

    void Awake() override;

private:
    double _currentProduction = 0;
};
