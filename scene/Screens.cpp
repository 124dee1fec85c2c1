/*
 * Builds the screens that cover the HUD: loading, the earnings after an absence, and the offer of
 * repair money. BuildScreens makes the three under the HUD object and leaves pointers to them, and
 * to the texts and the bar that change, in UIManager, UILoading and ReviveManager. The amounts
 * stay empty here, and the buttons only call back into those managers. The loading screen is also
 * returned, so that the caller can hang more under it.
 */
#include "core/UILoading.h"
#include "hazards/ReviveManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "scene/HudBuilders.h"
#include "scene/UiKit.h"
#include "ui/UIManager.h"

using namespace UiKit;
using zt::GameObject;
using zt::Scene;

namespace {
// The loading screen: the logo over a bar that fills while the game gets ready.
GameObject& BuildLoadingScreen(Scene& scene, GameObject& hud, UIManager& ui, UILoading& loading) {
    auto& screen = Screen(scene, "LoadingScreen", hud, Strip);
    Place(Box(scene, "Logo", screen, Sprites::Logo, White), {0.5f, 0.5f}, {0, 220}, {640, 320});
    loading.LoadingFillImage = &Bar(scene, "LoadingFillImage", screen, {0.5f, 0.5f}, {0, -160}, {760, 44}, Gold);
    // The caption spans 210 to 270 below the middle. The message about an unreadable save, added
    // by BuildPersistence, starts at 300 below, so a taller or lower caption would run into it.
    auto& loadingText = Label(scene, "LoadingText", screen, "Loading your network...", BodyFont, White);
    Place(loadingText.gameObject(), {0.5f, 0.5f}, {0, -240}, {800, 60});
    ui.LoadingScreen = &screen;
    return screen;
}

// What the network earned while the game was closed.
void BuildAwayScreen(Scene& scene, GameObject& hud, UIManager& ui) {
    auto& away = Screen(scene, "AwayScreen", hud, ShadeColor);
    auto& card = Card(scene, away, {900, 760});
    auto& welcome = Label(scene, "Title", card, "Welcome back!", TitleFont, Ink, zt::TextAnchor::MiddleCenter, true);
    Place(welcome.gameObject(), {0.5f, 1}, {0, -100}, {800, 90});
    auto& earned = Label(scene, "Detail", card, "While you were away your network earned", BodyFont, Muted);
    Place(earned.gameObject(), {0.5f, 1}, {0, -200}, {800, 60});
    // Empty until the game writes to it through AwayTimeText. Despite that name, it stands where
    // the sentence above it needs the sum earned.
    auto& amount = Label(scene, "AwayTimeText", card, "", MoneyFont * 1.2f, Green, zt::TextAnchor::MiddleCenter, true);
    Place(amount.gameObject(), {0.5f, 0.5f}, {0, 20}, {800, 130});
    ui.AwayScreen = &away;
    ui.AwayTimeText = &amount;
    // The handler keeps a bare pointer, so the UIManager has to live as long as this button.
    auto& collect = MakeButton(scene, "CloseAwayScreen", card, Sprites::ButtonGreen, White, "COLLECT",
                               [u = &ui] { u->CloseAwayScreen(); });
    Place(collect.gameObject(), {0.5f, 0}, {0, 120}, {420, 140});
}

// The offer of the repair money when the network is down and the money cannot pay for the repair.
void BuildRevivePanel(Scene& scene, GameObject& hud, UIManager& ui) {
    auto& revive = Screen(scene, "RevivePanel", hud, ShadeColor);
    auto& card = Card(scene, revive, {900, 760});
    auto& stuck = Label(scene, "Title", card, "Your network is down", TitleFont, Ink, zt::TextAnchor::MiddleCenter, true);
    Place(stuck.gameObject(), {0.5f, 1}, {0, -100}, {800, 90});
    auto& why = Label(scene, "Detail", card, "Burnt cables, no income, not enough money:\ntake the repair money, then repair the cables.",
                      SmallFont, Muted, zt::TextAnchor::MiddleCenter);
    Place(why.gameObject(), {0.5f, 1}, {0, -210}, {820, 110});
    auto& needed = Label(scene, "NeededMoneyText", card, "", MoneyFont, Orange, zt::TextAnchor::MiddleCenter, true);
    Place(needed.gameObject(), {0.5f, 0.5f}, {0, -20}, {800, 120});
    ui.RevivePanel = &revive;
    // The manager sits on the HUD object, not on the panel, so deactivating the panel leaves the
    // manager active. The panel itself is known to UIManager, the amount to ReviveManager.
    auto& reviveManager = hud.AddComponent<ReviveManager>();
    reviveManager.NeededMoneyText = &needed;
    auto& take = MakeButton(scene, "CloseRevivePanel", card, Sprites::ButtonOrange, White, "TAKE THE MONEY",
                            [m = &reviveManager] { m->CloseRevivePanel(); });
    Place(take.gameObject(), {0.5f, 0}, {0, 120}, {520, 140});
}
}  // namespace

GameObject& BuildScreens(Scene& scene, GameObject& hud, UIManager& ui, const WorldParts& world) {
    GameObject& loading = BuildLoadingScreen(scene, hud, ui, world.loading);
    BuildAwayScreen(scene, hud, ui);
    BuildRevivePanel(scene, hud, ui);
    return loading;
}
