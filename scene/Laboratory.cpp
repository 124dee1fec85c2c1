#include <array>

#include "core/Labratory.h"
#include "core/UILabratory.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "scene/HudBuilders.h"
#include "scene/UiKit.h"
#include "ui/UIFitToCanvas.h"
#include "ui/UIManager.h"

using namespace UiKit;
using zt::Color;
using zt::GameObject;
using zt::Scene;
using zt::Vec2;

namespace {
constexpr Vec2 CardSize{960, 1320};

struct Invention {
    const char* name;
    const char* title;
    const char* detail;
    const char* button;
    const char* cost;
    const char* needed;
    const char* fill;
    Color color;
    Look look;
    void (UILabratory::*buy)();
    bool offline;  // the offline earnings, else the time jump
};

// What an invention's box holds for the panel to update.
struct InventionParts {
    GameObject& box;
    Purchase buy;
    zt::Text& needed;
    zt::Image& fill;
};

InventionParts BuildInvention(Scene& scene, GameObject& card, UILabratory& lab, const Invention& inv, int index) {
    auto& box = Box(scene, inv.name, card, Sprites::Panel, RowColor);
    Place(box, {0.5f, 1}, {0, -200 - 520.f * index}, {880, 490}, {0.5f, 1});
    auto& t = Label(scene, "Title", box, inv.title, TitleFont, Ink, zt::TextAnchor::MiddleLeft, true);
    Place(t.gameObject(), {0, 1}, {40, -60}, {800, 80}, {0, 0.5f});
    auto& d = Label(scene, "Detail", box, inv.detail, BodyFont, Muted, zt::TextAnchor::MiddleLeft);
    Place(d.gameObject(), {0, 1}, {40, -130}, {800, 60}, {0, 0.5f});
    auto& fill = Bar(scene, inv.fill, box, {0.5f, 1}, {0, -200}, {800, 34}, inv.color);
    // The laboratory writes the production it opens at, in the player's notation.
    auto& needed = Label(scene, inv.needed, box, "", SmallFont, Muted);
    Place(needed.gameObject(), {0.5f, 1}, {0, -250}, {800, 50});
    auto buy = BuyButton(scene, inv.button, inv.cost, box, "BUY", inv.look, [l = &lab, f = inv.buy] { (l->*f)(); });
    Place(buy.button->gameObject(), {1, 0}, {-BuyButtonSize.x / 2 - 30, BuyButtonSize.y / 2 + 30}, BuyButtonSize);
    Shortfall(scene, box, *buy.button,
              [offline = inv.offline] {
                  const Labratory* l = Labratory::instance.get();
                  // Before the invention is offered, its production line tells what is missing.
                  if (!l || !(offline ? l->AvailableOfflineModeEarning : l->AvailableTimeTravel)) return 0.0;
                  return (offline ? l->NextOfflineModeEarningPrice() : l->NextTimeTravelPrice()).value_or(0.0);
              },
              {0, 0}, {40, 40});
    return {box, buy, needed, fill};
}

void BuildOfflineEarnings(Scene& scene, GameObject& card, UILabratory& lab, const Invention& inv) {
    InventionParts parts = BuildInvention(scene, card, lab, inv, 0);
    auto& limit = Label(scene, "TEXT_OfflineTimeLimit", parts.box, "", TitleFont, Ink, zt::TextAnchor::MiddleLeft, true);
    Place(limit.gameObject(), {0, 0}, {40, 100}, {420, 80}, {0, 0.5f});
    lab.TEXT_OfflineTimeLimit = &limit;
    lab.BTN_OfflineModeEarnings = parts.buy.button;
    lab.TEXT_OfflineModeCost = parts.buy.cost;
    lab.TEXT_OfflineModeProductionNeeded = &parts.needed;
    lab.FillImage_OfflineMode = &parts.fill;
}

void BuildTimeJump(Scene& scene, GameObject& card, UILabratory& lab, const Invention& inv) {
    InventionParts parts = BuildInvention(scene, card, lab, inv, 1);
    auto& message = Label(scene, "TEXT_TimeTravelMessage", parts.box, "", SmallFont, Red, zt::TextAnchor::MiddleLeft);
    Place(message.gameObject(), {0, 0}, {40, 100}, {460, 150}, {0, 0.5f});
    message.gameObject().SetActive(false);
    lab.TEXT_TimeTravelMessage = &message;
    lab.BTN_TimeTravel = parts.buy.button;
    lab.TEXT_TimeTravelCost = parts.buy.cost;
    lab.TEXT_TimeTravelProductionNeeded = &parts.needed;
    lab.FillImage_TimeTravel = &parts.fill;
}
}  // namespace

void BuildLaboratory(Scene& scene, GameObject& hud, UIManager& ui) {
    auto& panel = Screen(scene, "LabratoryPanel", hud, ShadeColor);
    // Only the card catches touches: a touch on the dimmed world around it closes the panel.
    panel.GetComponent<zt::Image>()->raycastTarget = false;
    ui.LabratoryPanel = &panel;
    auto& card = Card(scene, panel, CardSize);
    // The money the inventions cost stays in sight above the card.
    card.GetComponent<UIFitToCanvas>()->KeepTop = TopStripHeight + 12;
    auto& title = Label(scene, "Title", card, "Laboratory", TitleFont, Ink, zt::TextAnchor::MiddleCenter, true);
    Place(title.gameObject(), {0.5f, 1}, {0, -80}, {700, 90});
    auto& close = IconButton(scene, "CloseLabratoryPanel", card, GreyLook, Sprites::IconClose, 28,
                             [u = &ui] { u->CloseLabratoryPanel(); });
    Place(close.gameObject(), {1, 1}, {-80, -80}, {MinTouch + 24, MinTouch + 24});

    auto& lab = panel.AddComponent<UILabratory>();
    BuildOfflineEarnings(scene, card, lab,
                         {"OfflineModeEarnings", "Offline earnings", "+3 minutes of earnings while away",
                          "BTN_OfflineModeEarnings", "TEXT_OfflineModeCost", "TEXT_OfflineModeProductionNeeded",
                          "FillImage_OfflineMode", Blue, GreenLook,
                          &UILabratory::OfflineEarningsBtn, true});
    BuildTimeJump(scene, card, lab,
                  {"TimeTravel", "Time jump", "Jump ten minutes ahead, at once", "BTN_TimeTravel", "TEXT_TimeTravelCost",
                   "TEXT_TimeTravelProductionNeeded", "FillImage_TimeTravel", Orange,
                   OrangeLook, &UILabratory::TimeTravelBtn, false});
}
