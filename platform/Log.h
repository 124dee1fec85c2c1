#pragma once
#include <string>

#include "platform/Event.h"

namespace zt {

enum class LogType { Log, Warning, Error, Assert, Exception };

const char* LogTypeName(LogType type);

// The game's log: every message goes to standard error (unless muted) and to the message event.
class Log {
public:
    static void Info(const std::string& message) { Write(LogType::Log, message); }
    static void Warning(const std::string& message) { Write(LogType::Warning, message); }
    static void Error(const std::string& message) { Write(LogType::Error, message); }
    static void Assert(bool condition, const std::string& message) {
        if (!condition) Write(LogType::Assert, message);
    }
    static void Exception(const std::string& message) { Write(LogType::Exception, message); }
    static void Write(LogType type, const std::string& message);

    // Raised with (message, stack trace, kind) for every message.
    static EventList<const std::string&, const std::string&, LogType> messageReceived;

    // Only messages at this kind or more serious reach standard error; tests and simulations raise it.
    static void SetEchoLevel(LogType least) { _echoLevel = least; }
    static LogType EchoLevel() { return _echoLevel; }

private:
    static inline LogType _echoLevel = LogType::Log;
};

}  // namespace zt
