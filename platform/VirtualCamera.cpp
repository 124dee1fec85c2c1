#include "platform/VirtualCamera.h"

namespace zt {

void VirtualCamera::OnEnable() { _stamp = ++_clock; }

}  // namespace zt
