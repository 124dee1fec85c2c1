#pragma once
#include <filesystem>
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Log.h"

// Copies every message the game logs into "ZentoriaLog.txt" in the data folder, under a start banner.
// One file per launch: the handler lives through scene loads, and the previous launch's file is kept
// beside it as "ZentoriaLog.previous.txt", so a crash can still be read after the next start.
class LogHandler : public zt::Component {
public:
    static constexpr const char* FileName = "ZentoriaLog.txt";
    static constexpr const char* PreviousFileName = "ZentoriaLog.previous.txt";

    static inline std::filesystem::path path;
    static inline zt::Handle<LogHandler> instance;

    void HandleLog(const std::string& condition, const std::string& stackTrace, zt::LogType type);

    // The banner and an entry, dated with the local time given as a text.
    static std::string Banner(const std::string& localTime);
    static std::string Entry(const std::string& localTime, const std::string& condition, const std::string& stackTrace,
                             zt::LogType type);
    static std::string LocalNow();

    void Awake() override;
    void OnDestroy() override;

private:
    void Stop(const std::string& reason);
    bool _subscribed = false;
    bool _writing = false;
};
