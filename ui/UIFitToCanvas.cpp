/*
 * Rescales a panel every frame from the current canvas height.
 */
#include "ui/UIFitToCanvas.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

void UIFitToCanvas::LateUpdate() {
    auto* rect = gameObject().GetComponent<zt::RectTransform>();
    auto* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas || rect->sizeDelta.y <= 0) return;
    const float room = canvas->CanvasSize().y - ReservedHeight - KeepTop;
    // Room of 900 for a height of 1200 gives 0.75; room of 1500 is capped at 1, so nothing is
    // enlarged.
    const float scale = std::clamp(room / rect->sizeDelta.y, 0.1f, 1.f);
    transform().localScale = {scale, scale, 1};
    if (KeepTop > 0) rect->anchoredPosition.y = -KeepTop / 2;
}
