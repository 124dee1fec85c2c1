/*
 * Opening a tab activates its page, deactivates the others, restyles the tab buttons and changes
 * the panel's background. Each opening method calls ShowPage and then SetBackground, and Start
 * opens the production tab once Awake has taken the panel's rectangle from its image.
 */
#include "ui/UITabs.h"

#include <array>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "platform/Text.h"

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
    const std::array<std::pair<zt::GameObject*, zt::Button*>, 3> tabs = {
        {{Production, ProductionTabButton}, {Distribution, DistributionTabButton}, {Consumption, ConsumptionTabButton}}};
    for (auto [page, button] : tabs) {
        if (page) page->SetActive(page == shown);
        // Recorded before the button is checked, so a page without a button makes the open tab
        // null instead of keeping the previous one.
        if (page == shown) _openTab = button;
        if (!button) continue;
        const TabLook& look = page == shown ? OpenTabLook : ClosedTabLook;
        // A look without a sprite leaves the button's picture and both of its colours as they are.
        if (look.sprite.empty()) continue;
        if (zt::Image* image = button->targetGraphic) {
            image->sprite = look.sprite;
            image->color = look.color;
        }
        if (zt::Text* label = button->label()) label->color = look.textColor;
    }
}

void UITabs::SetBackground(const std::string& sprite, zt::Vec2 size, zt::Vec3 position) {
    if (UpgradePanelImage) UpgradePanelImage->sprite = sprite;
    if (UpgradePanelRectTransform) {
        UpgradePanelRectTransform->sizeDelta = size;
        // The positions are stored with three coordinates, but only x and y place the panel.
        UpgradePanelRectTransform->anchoredPosition = {position.x, position.y};
    }
}
