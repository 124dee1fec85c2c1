#include "hazards/SubPole.h"

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

void SubPole::Awake() {
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<zt::SpriteRenderer>();
}

void SubPole::MakeSecure() {
    IsSecured = true;
    if (spriteRenderer && !SecuredSprite.empty()) spriteRenderer->sprite = SecuredSprite;
}
