#include "ui/UITabs.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"

void UITabs::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    if (UpgradePanelImage) UpgradePanelRectTransform = UpgradePanelImage->rectTransform();
}

void UITabs::Start() { OpenProductionTab(); }

void UITabs::OpenProductionTab() {
    ShowPage(Production);
    SetBackground(ProductionUpgradePanelBackground, ProductionBackgroundSize, ProductionPosition);
}

void UITabs::OpenDistributionTab() {
    ShowPage(Distribution);
    SetBackground(UpgradePanelBackground, DefaultBackgroundSize, DefaultPosition);
}

void UITabs::OpenConsumptionTab() {
    ShowPage(Consumption);
    SetBackground(UpgradePanelBackground, DefaultBackgroundSize, DefaultPosition);
}

void UITabs::ShowPage(zt::GameObject* shown) {
    for (auto* page : {Production, Distribution, Consumption})
        if (page) page->SetActive(page == shown);
}

void UITabs::SetBackground(const std::string& sprite, zt::Vec2 size, zt::Vec3 position) {
    if (UpgradePanelImage) UpgradePanelImage->sprite = sprite;
    if (UpgradePanelRectTransform) {
        UpgradePanelRectTransform->sizeDelta = size;
        UpgradePanelRectTransform->anchoredPosition = {position.x, position.y};
    }
}
