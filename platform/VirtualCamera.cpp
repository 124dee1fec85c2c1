/*
 * Keeps the list of enabled cameras, stamping them in order of enabling.
 */
#include "platform/VirtualCamera.h"

#include <algorithm>

namespace zt {


void VirtualCamera::OnEnable() {
    _stamp = ++_clock;
    _live.push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(_live, this); }

}  // namespace zt
