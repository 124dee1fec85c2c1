#pragma once
#include <string>

#include "platform/Graphic.h"

namespace zt {

// A picture of the game's art (or a plain rectangle when `sprite` is empty), optionally filled in part.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

private:
    float _fillAmount = 1.f;
};

}  // namespace zt
