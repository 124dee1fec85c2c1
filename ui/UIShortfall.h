#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"

namespace zt {
class Button;
class Text;
}  // namespace zt

// Beside a purchase that cannot be made yet: what it waits for (another purchase first, a fire put out),
// else how much money is still missing. It sits on the purchase's button, so it speaks only while the
// button is shown. The line is a look, written for each drawn frame from the money and the button then.
class UIShortfall : public zt::Component {
public:
    zt::Button* PurchaseButton = nullptr;
    zt::Text* ShortfallText = nullptr;
    std::function<double()> Price;
    // What the purchase waits for besides money ("Buy Region 2 first"); empty when only money stands
    // in its way, or when it waits for nothing. May be left unset.
    std::function<std::string()> WaitsFor;
    // The purchase wants more money than its price, not just as much (the power plant's upgrade): at the
    // price itself the line still asks for the one more it takes.
    bool NeedsMoreThanPrice = false;

    // The line for a purchase that cannot be made: the wait, else the money missing, else nothing.
    static std::string Line(const std::string& waitsFor, double missing);

    void OnWillRender() override;
    // A hidden purchase says nothing.
    void OnDisable() override;
    // Writes the line again for the next drawn frame even if nothing it says has changed (the notation
    // has).
    void Refresh() { _written = false; }

private:
    // What the text says now: the line is made again only when one of them changes.
    bool _written = false;
    std::string _waits;
    double _missing = 0;
};
