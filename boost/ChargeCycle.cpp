/*
 * Fills a bar frame by frame in a coroutine; `perSecond` is held by reference, so its variable
 * must outlive the routine and a change acts in mid-charge.
 */
#include "boost/ChargeCycle.h"

#include "platform/Image.h"
#include "platform/Time.h"

zt::Routine ChargeCycle::Run(zt::Image* bar, const float& perSecond, std::function<bool()> stopped,
                             std::function<void()> full) {
    while (bar && !stopped()) {
        if (bar->fillAmount() < 1) {
            bar->SetFillAmount(bar->fillAmount() + perSecond * zt::Time::deltaTime());
            co_await zt::NextFrame{};
            if (bar->fillAmount() < 1) continue;
        }
        full();
        co_return;
    }
}
