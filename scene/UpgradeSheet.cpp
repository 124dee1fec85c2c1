#include <array>
#include <utility>

#include "platform/Button.h"
#include "platform/Image.h"
#include "scene/Balance.h"
#include "scene/HudBuilders.h"
#include "scene/UiKit.h"
#include "ui/UIManager.h"
#include "ui/UITabs.h"
#include "ui/UIUpgrade.h"

using namespace UiKit;
using zt::GameObject;
using zt::Scene;
using zt::Vec2;
using zt::Vec3;

namespace {
// The upgrade panel rises from the bottom (the HUD layout scales it to the screen and, on a wide one,
// stands it down the right side).
constexpr float SheetHeight = 1300;
constexpr float TabHeight = 120;
// The pages begin this far under the tabs' band (which ends 10 units lower): their first row stands
// 22 units under the tabs, and the buildings page keeps room for its two rows of security buttons.
constexpr float PageUnderTabs = 16;
constexpr float TabFont = 32;  // "PRODUCTION", the longest caption, fits its 270-unit tab at this size
// Where each tab's background sits inside the sheet; the production page is a little taller.
constexpr Vec3 ProductionPosition{0, -30, 0};
constexpr Vec3 DefaultPosition{0, -40, 0};
constexpr Vec2 ProductionBackgroundSize{1080, SheetHeight - 60};
constexpr Vec2 DefaultBackgroundSize{1080, SheetHeight - 80};

GameObject& Page(Scene& scene, const std::string& name, GameObject& sheet) {
    auto& page = Node(scene, name, sheet);
    Fill(page, 0, 20, 0, TabHeight + PageUnderTabs);
    return page;
}

// The three tab buttons and the close button along the top of the sheet.
UITabs& BuildTabs(Scene& scene, GameObject& sheet, GameObject& background, UIManager& ui) {
    auto& tabsObject = Node(scene, "Tabs", sheet);
    Place(tabsObject, {0.5f, 1}, {0, -TabHeight / 2 - 10}, {1080, TabHeight});
    auto& tabs = tabsObject.AddComponent<UITabs>();
    tabs.UpgradePanelImage = background.GetComponent<zt::Image>();
    tabs.UpgradePanelBackground = Sprites::Sheet;
    tabs.ProductionUpgradePanelBackground = Sprites::Sheet;
    tabs.ProductionPosition = ProductionPosition;
    tabs.DefaultPosition = DefaultPosition;
    tabs.ProductionBackgroundSize = ProductionBackgroundSize;
    tabs.DefaultBackgroundSize = DefaultBackgroundSize;
    const std::array<std::pair<const char*, const char*>, 3> tabNames = {
        {{"ProductionTabButton", "PRODUCTION"}, {"DistributionTabButton", "REGIONS"}, {"ConsumptionTabButton", "BUILDINGS"}}};
    const std::array<void (UITabs::*)(), 3> open = {&UITabs::OpenProductionTab, &UITabs::OpenDistributionTab,
                                                   &UITabs::OpenConsumptionTab};
    const std::array<zt::Button**, 3> fields = {&tabs.ProductionTabButton, &tabs.DistributionTabButton,
                                                &tabs.ConsumptionTabButton};
    for (int i = 0; i < 3; ++i) {
        auto& b = MakeButton(scene, tabNames[i].first, tabsObject, Sprites::Tab, Strip, tabNames[i].second,
                             [t = &tabs, f = open[i]] { (t->*f)(); });
        Place(b.gameObject(), {0, 0.5f}, {150 + 280.f * i, 0}, {270, TabHeight - 10});
        if (zt::Text* label = b.label()) label->fontSize = TabFont;  // one size for the three captions
        *fields[i] = &b;
    }
    tabs.OpenTabLook = {Sprites::TabActive, Paper, Ink};
    tabs.ClosedTabLook = {Sprites::Tab, Strip, White};
    auto& close = IconButton(scene, "CloseUpgradePanel", tabsObject, GreyLook, Sprites::IconClose, 28,
                             [u = &ui] { u->OpenCloseUpgradePanel(); });
    Place(close.gameObject(), {1, 0.5f}, {-80, 0}, {MinTouch + 24, MinTouch + 24});
    return tabs;
}
}  // namespace

UIUpgrade& BuildUpgradeSheet(Scene& scene, GameObject& hud, UIManager& ui, const WorldParts& world) {
    auto& sheet = Node(scene, "UpgradePanel", hud);
    Place(sheet, {0.5f, 0}, {0, 0}, {1080, SheetHeight}, {0.5f, 0});
    sheet.SetActive(false);
    ui.UpgradePanel = &sheet;
    auto& upgrade = sheet.AddComponent<UIUpgrade>();

    auto& background = Box(scene, "UpgradePanelImage", sheet, Sprites::Sheet, Paper);
    Place(background, {0.5f, 0.5f}, {ProductionPosition.x, ProductionPosition.y}, ProductionBackgroundSize);
    UITabs& tabs = BuildTabs(scene, sheet, background, ui);
    auto& production = Page(scene, "Production", sheet);
    auto& distribution = Page(scene, "Distribution", sheet);
    auto& consumption = Page(scene, "Consumption", sheet);
    tabs.Production = &production;
    tabs.Distribution = &distribution;
    tabs.Consumption = &consumption;

    upgrade.Region02UnlockPrice = Balance::Region02UnlockPrice;
    upgrade.Region03UnlockPrice = Balance::Region03UnlockPrice;
    upgrade.Region04UnlockPrice = Balance::Region04UnlockPrice;
    const std::array<::CarStation**, 4> stations = {&upgrade.CarStation01, &upgrade.CarStation02, &upgrade.CarStation03,
                                                    &upgrade.CarStation04};
    for (int r = 0; r < Balance::Regions; ++r) *stations[r] = &world.regions[r].carStation;

    BuildProductionPage(scene, production, ui, upgrade, world);
    BuildDistributionPage(scene, distribution, upgrade, world);
    BuildConsumptionPage(scene, consumption, upgrade, world);
    return upgrade;
}
