/*
 * Builds one JSON line per event, stamped by UtcNow, and appends it to a file in the data folder.
 * A FileError ends as a warning and does not reach the caller.
 */
#include "platform/LocalEventFile.h"

#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/TextFile.h"
#include "platform/Time.h"

namespace zt {

std::filesystem::path LocalEventFile::Path() { return DataFolder::File(FileName); }

std::string LocalEventFile::UtcNow() {
    std::string text = DateTime::Text(Clock::UtcTicks());
    // Index 10 follows the ten characters of a date such as 2026-01-15.
    text[10] = 'T';
    return text + "Z";
}

void LocalEventFile::Append(std::string_view kind, std::string_view name, std::string_view status) {
    nlohmann::ordered_json event = {
        {"time", UtcNow()}, {"kind", std::string(kind)}, {"name", std::string(name)}, {"status", std::string(status)}};
    try {
        const auto file = Path();
        // Indent -1 keeps the object on one line; invalid UTF-8 is replaced, as the default
        // handler would throw an exception not caught below.
        const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        TextFile::WriteOverAnyFolder(file, "the analytics events", [&] { TextFile::AppendLine(file, line); });
    } catch (const FileError& e) {
        Log::Warning(std::string("An event could not be recorded: ") + e.what());
    }
}

}  // namespace zt
