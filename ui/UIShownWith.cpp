#include "ui/UIShownWith.h"

#include "platform/GameObject.h"

void UIShownWith::LateUpdate() {
    if (!Content || !VisibleWith || _checkedAt == zt::GameObject::hierarchyVersion()) return;
    const bool visible = VisibleWith->activeInHierarchy();
    if (Content->activeSelf() != visible) Content->SetActive(visible);
    _checkedAt = zt::GameObject::hierarchyVersion();  // after its own change, which moves the version
}
