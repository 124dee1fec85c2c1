/*
 * Sends each message to standard error if its type reaches the echo level, then raises
 * messageReceived whatever the level.
 */
#include "platform/Log.h"

#include <cstdio>

namespace zt {

EventList<const std::string&, const std::string&, LogType> Log::messageReceived;

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Write(LogType type, const std::string& message) {
    // The enum's order serves as severity: at level Error, a Warning is not echoed but an Assert
    // is.
    if (static_cast<int>(type) >= static_cast<int>(_echoLevel)) {
        if (type == LogType::Log)
            std::fprintf(stderr, "%s\n", message.c_str());
        else
            std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), message.c_str());
    }
    messageReceived.Raise(message, std::string(), type);
}

}  // namespace zt
