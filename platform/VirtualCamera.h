#pragma once
#include <vector>

#include "platform/Component.h"

namespace zt {

// A placement for the main camera; of all shown virtual cameras the one with the highest priority is
// shown (the most recently shown one wins a tie), and the camera brain blends to it.
class VirtualCamera : public Component {
public:
    int Priority = 10;
    float orthographicSize = 5.f;

    void OnEnable() override;
    void OnDisable() override;
    std::uint64_t activationStamp() const { return _stamp; }
    // Every shown, enabled virtual camera.
    static const std::vector<VirtualCamera*>& live() { return _live; }

private:
    static inline std::vector<VirtualCamera*> _live;
    std::uint64_t _stamp = 0;
    static inline std::uint64_t _clock = 0;
};

}  // namespace zt
