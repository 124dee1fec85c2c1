/*
 * Polls the keyboard once per frame and turns key presses into calls on the panel manager, the
 * power tap and the region buttons. Several keys pressed in one frame are all handled.
 */
#include "ui/UIKeyboardShortcuts.h"

#include "boost/UIPowerTap.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "ui/UIManager.h"

void UIKeyboardShortcuts::Update() {
    if (!zt::Input::anyKeyDown()) return;
    if (zt::Input::GetKeyDown(zt::KeyCode::Escape))
        if (auto* hud = UIManager::instance.get()) hud->CloseAllPanels();
    if (zt::Input::GetKeyDown(zt::KeyCode::Space) && PowerTap && PowerTap->isActiveAndEnabled()) PowerTap->OnUIBoostHandle();
    const zt::KeyCode keys[] = {zt::KeyCode::Alpha1, zt::KeyCode::Alpha2, zt::KeyCode::Alpha3, zt::KeyCode::Alpha4};
    for (int r = 0; r < 4; ++r) {
        zt::Button* button = RegionSwitches[r];
        // Key and switch share an index: key 3 presses RegionSwitches[2], and an empty slot is
        // skipped.
        if (!zt::Input::GetKeyDown(keys[r]) || !button) continue;
        if (button->interactable() && button->gameObject().activeInHierarchy()) button->Click();
    }
}
