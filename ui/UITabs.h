#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace zt {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace zt

// The three tab pages of the upgrade panel: production, distribution and consumption.
class UITabs : public zt::Component {
public:
    static inline zt::Handle<UITabs> instance;

    zt::Button* DistributionTabButton = nullptr;
    zt::Button* ConsumptionTabButton = nullptr;
    zt::Button* ProductionTabButton = nullptr;
    // The open tab wears the sheet's own picture and colours, so it reads as the front of the sheet.
    struct TabLook {
        std::string sprite;
        zt::Color color{}, textColor{};
    };
    TabLook OpenTabLook, ClosedTabLook;
    zt::GameObject* Production = nullptr;
    zt::GameObject* Distribution = nullptr;
    zt::GameObject* Consumption = nullptr;
    std::string UpgradePanelBackground;
    std::string ProductionUpgradePanelBackground;
    zt::Image* UpgradePanelImage = nullptr;
    zt::RectTransform* UpgradePanelRectTransform = nullptr;
    zt::Vec3 ProductionPosition{};
    zt::Vec3 DefaultPosition{};
    // The size each background picture is drawn at (its own size), by sprite name.
    zt::Vec2 ProductionBackgroundSize{};
    zt::Vec2 DefaultBackgroundSize{};

    void OpenProductionTab();
    void OpenDistributionTab();
    void OpenConsumptionTab();
    // The tab button whose page is shown.
    zt::Button* OpenTab() const { return _openTab; }

    void Awake() override;
    void Start() override;

private:
    zt::Button* _openTab = nullptr;
    void ShowPage(zt::GameObject* shown);
    void SetBackground(const std::string& sprite, zt::Vec2 size, zt::Vec3 position);
};
