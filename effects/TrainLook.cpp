/*
 * Reads the train's phase each drawn frame, opens the station's portal once when a slide begins,
 * and sets the body's opacity from the progress of the slide.
 */
#include "effects/TrainLook.h"

#include <algorithm>

#include "boost/Train.h"
#include "boost/TrainStation.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

void TrainLook::OpenPortal(TrainStation* station) {
    if (!station) return;
    if (zt::GameObject* portal = station->gameObject().FindDescendant("Portal")) {
        // Switching off first makes a portal that is already active start again.
        portal->SetActive(false);
        portal->SetActive(true);
    }
}

void TrainLook::OnWillRender() {
    if (!Line || !Body) return;
    using Phase = TrainAnimationTriggers::Phase;
    const Phase phase = Line->CurrentPhase();
    if (phase != _last) {
        if (phase == Phase::Leaving || phase == Phase::Entering) OpenPortal(Line->CurrentTrainStation());
        _last = phase;
    }
    float alpha = 1;
    const Train* train = Train::instance.get();
    if (!train || !train->Unlocked() || phase == Phase::Travelling) alpha = 0;
    if (phase == Phase::Leaving || phase == Phase::Entering) {
        const auto slide = static_cast<float>((zt::Time::time() - Line->PhaseStart()) / TrainAnimationTriggers::SlideSeconds);
        const float towardsPortal = phase == Phase::Leaving ? slide : 1 - slide;
        // Opaque until the last 0.35 before the portal: leaving at slide 0.825 gives 0.175 / 0.35
        // = 0.5. Entering runs the same fade backwards.
        alpha = std::clamp((1 - towardsPortal) / FadeShare, 0.f, 1.f);
    }
    Body->color.a = alpha;
}
