/*
 * Hides its object when the animator leaves the state named by State; without an animator at
 * Awake, nothing is hooked.
 */
#include "boost/PortalEndEvent.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"

void PortalEndEvent::Awake() {
    if (auto* animator = gameObject().GetComponent<zt::Animator>())
        animator->onStateExit = [this](const std::string& state) { OnStateExit(state); };
}

void PortalEndEvent::OnStateExit(const std::string& state) {
    if (state == State) gameObject().SetActive(false);
}
