/*
 * Turns analytics calls into local event lines; a progression's text becomes the event name, and
 * its status is written by name.
 */
#include "platform/LocalAnalytics.h"

#include "platform/LocalEventFile.h"

namespace zt {

void LocalAnalytics::Initialize() {
    _initialized = true;
    LocalEventFile::Append("initialize", "analytics", "done");
}

void LocalAnalytics::SendProgression(ProgressionStatus status, const std::string& progression) {
    LocalEventFile::Append("progression", progression, ProgressionStatusName(status));
}

}  // namespace zt
