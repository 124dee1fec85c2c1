#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace zt {

class RectTransform;

// A visible user-interface element; those with `raycastTarget` catch the pointer.
class Graphic : public Component {
public:
    Color color{};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
};

}  // namespace zt
