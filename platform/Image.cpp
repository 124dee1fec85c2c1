/*
 * Keeps the fill within 0 to 1; NaN, which clamping would let through, becomes 0.
 */
#include "platform/Image.h"

#include <cmath>

#include "platform/Math.h"

namespace zt {

void Image::SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 0.f : Mathf::Clamp01(amount); }

}  // namespace zt
