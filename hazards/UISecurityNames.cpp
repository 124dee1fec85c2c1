/*
 * Sells security for one building and then clears away the offers for it. Awake ties the button to
 * the purchase, which charges the bank, secures the building and hides the entry, along with its
 * twin in the upgrade panel if the purchase came from a notification.
 */
#include "hazards/UISecurityNames.h"

#include "economy/Bank.h"
#include "hazards/AbstractRobbable.h"
#include "notifications/NotificationPool.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Transform.h"
#include "ui/UIButtonsController.h"

zt::Button* UISecurityNames::BuyButton() const { return gameObject().GetComponentInChildren<zt::Button>(true); }

void UISecurityNames::Awake() {
    // Running twice would add a second listener to the same button.
    if (_bound) return;
    _bound = true;
    if (zt::Button* button = BuyButton()) {
        button->onClick.AddListener([this] { AssignSecureFunction(); });
        if (auto* image = gameObject().GetComponent<zt::Image>()) button->targetGraphic = image;
    }
}

void UISecurityNames::AssignSecureFunction() {
    Bank* bank = Bank::instance.get();
    // A secured building is refused here, so its other entry cannot charge for it again.
    if (!bank || !Robbable || Robbable->IsSecured || bank->CurrentTotal() < SecUpgradeMoney) return;
    bank->TakeFromBank(SecUpgradeMoney);
    Robbable->MakeSecure();
    if (!OnNotification) {
        // The row is the entry's parent object, so hiding the parent removes the whole line.
        if (auto* row = transform().parent()) row->gameObject().SetActive(false);
        return;
    }
    if (UISecurityNames* twin = FindDuplicateInUI())
        if (auto* row = twin->transform().parent()) row->gameObject().SetActive(false);
    if (NotificaitonParent) NotificaitonParent->gameObject().SetActive(false);
    if (auto* pool = NotificationPool::instance.get()) pool->ConstraintIcons(true);
}

UISecurityNames* UISecurityNames::FindDuplicateInUI() const {
    auto* buttons = UIButtonsController::instance.get();
    if (!buttons) return nullptr;
    // Two entries are twins when they point to the same building; the entry that asks is skipped,
    // or it could find itself.
    for (UISecurityNames* entry : buttons->SecurityUpgrades)
        if (entry && entry != this && entry->Robbable == Robbable) return entry;
    return nullptr;
}
