/*
 * Deactivates the whole game object, not just this component.
 */
#include "ui/UILockAnimationEvent.h"

#include "platform/GameObject.h"

void UILockAnimationEvent::OnAnimationEnd() { gameObject().SetActive(false); }
