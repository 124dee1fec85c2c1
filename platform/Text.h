#pragma once
#include <string>

#include "platform/Graphic.h"

namespace zt {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A line or block of text in the element's rectangle; `fontSize` is in canvas units.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Shrink the text to fit its rectangle rather than overflow it.
    bool bestFit = true;
};

}  // namespace zt
