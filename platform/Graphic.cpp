/*
 * Finds a graphic's rectangle through its game object; null without a live one.
 */
#include "platform/Graphic.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace zt {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

}  // namespace zt
