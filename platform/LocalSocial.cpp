/*
 * Marks the service ready and records its start; activations are recorded without checking the
 * ready flag.
 */
#include "platform/LocalSocial.h"

#include "platform/LocalEventFile.h"

namespace zt {

void LocalSocial::Initialize() {
    _initialized = true;
    LocalEventFile::Append("initialize", "social", "done");
}

void LocalSocial::SendAppActivation() { LocalEventFile::Append("activation", "app", "sent"); }

}  // namespace zt
