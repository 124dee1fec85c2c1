#pragma once
#include "platform/Component.h"

namespace zt {

// A placement for the main camera; of all shown virtual cameras the one with the highest priority is
// shown (the most recently shown one wins a tie), and the camera brain blends to it.
class VirtualCamera : public Component {
public:
    int Priority = 10;
    float orthographicSize = 5.f;

    void OnEnable() override;
    std::uint64_t activationStamp() const { return _stamp; }

private:
    std::uint64_t _stamp = 0;
    static inline std::uint64_t _clock = 0;
};

}  // namespace zt
