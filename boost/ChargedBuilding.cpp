#include "boost/ChargedBuilding.h"

#include "platform/Image.h"
#include "platform/Time.h"

zt::Routine ChargedBuilding::Charge(zt::Image* bar, const float& perSecond) {
    while (bar && !ChargeStopped()) {
        if (bar->fillAmount() < 1) {
            bar->SetFillAmount(bar->fillAmount() + perSecond * zt::Time::deltaTime());
            co_await zt::NextFrame{};
            if (bar->fillAmount() < 1) continue;
        }
        PayUp();
        co_return;
    }
}
