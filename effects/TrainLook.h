#pragma once
#include "boost/TrainAnimationTriggers.h"
#include "platform/Component.h"

namespace zt {
class SpriteRenderer;
}

// How the train looks along its journey: unseen until it is bought and while it travels between two
// stations, fading into the portal as it slides out and out of the next one as it slides in; each
// station's portal opens as the train passes through it. Only seen, it is worked out when a frame is
// drawn.
class TrainLook : public zt::Component {
public:
    static constexpr float FadeShare = 0.35f;  // the part of a slide over which the train fades

    TrainAnimationTriggers* Line = nullptr;
    zt::SpriteRenderer* Body = nullptr;

    void OnWillRender() override;

private:
    void OpenPortal(TrainStation* station);
    TrainAnimationTriggers::Phase _last = TrainAnimationTriggers::Phase::Standing;
};
