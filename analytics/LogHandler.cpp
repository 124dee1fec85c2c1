/*
 * Mirrors the game's log messages into a text file that starts afresh with each launch. Awake sets
 * the old file aside, writes the banner and only then subscribes to the log, so HandleLog has a
 * file to append to. The first failed append ends the copying for the rest of the run.
 */
#include "analytics/LogHandler.h"

#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "platform/TextFile.h"
#include "platform/Time.h"

std::string LogHandler::LocalNow() { return zt::DateTime::Text(zt::DateTime::LocalTicks(zt::Clock::UtcTicks())); }

std::string LogHandler::Banner(const std::string& localTime) {
    return "\n\n=============== Game started ========" + localTime + "=======\n\n";
}

std::string LogHandler::Entry(const std::string& localTime, const std::string& condition, const std::string& stackTrace,
                              zt::LogType type) {
    return "\n " + localTime + " " + zt::LogTypeName(type) + " \n " + condition + "\n " + stackTrace;
}

void LogHandler::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    scene().DontDestroyOnLoad(&gameObject());
    try {
        path = zt::DataFolder::File(FileName);
        const auto previous = zt::DataFolder::File(PreviousFileName);
        // The move has to come before the banner is written, which would otherwise replace the
        // last launch's log.
        if (zt::TextFile::Exists(path))
            zt::TextFile::WriteOverAnyFolder(previous, "the play log of the last start", [&] { zt::TextFile::Move(path, previous); });
        zt::TextFile::WriteOverAnyFolder(path, "the play log", [&] { zt::TextFile::Replace(path, Banner(LocalNow()), zt::Durability::Atomic); });
    } catch (const zt::FileError& e) {
        zt::Log::Warning(std::string("The play log is not kept: ") + e.what());
        return;
    }
    zt::Log::messageReceived.Add(this, &LogHandler::HandleLog);
    _subscribed = true;
    zt::Log::Info("Writing LOG");
}

void LogHandler::OnDestroy() {
    // The flag is set only after subscribing, so a duplicate copy or a second call, as after Stop,
    // removes nothing.
    if (_subscribed) zt::Log::messageReceived.Remove(this, &LogHandler::HandleLog);
    _subscribed = false;
}

void LogHandler::HandleLog(const std::string& condition, const std::string& stackTrace, zt::LogType type) {
    if (_writing) return;  // the warning about a failed write must not write again
    _writing = true;
    try {
        zt::TextFile::WriteOverAnyFolder(path, "the play log", [&] { zt::TextFile::Append(path, Entry(LocalNow(), condition, stackTrace, type)); });
    } catch (const zt::FileError& e) {
        Stop(e.what());
    }
    _writing = false;
}

void LogHandler::Stop(const std::string& reason) {
    // Unsubscribes before warning, so the warning is not sent back to the file that just failed.
    OnDestroy();
    zt::Log::Warning("The play log stops here: " + reason);
}
