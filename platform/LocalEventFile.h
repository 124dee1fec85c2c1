#pragma once
#include <filesystem>
#include <string_view>

namespace zt {

// The record that the local analytics and social services keep instead of sending anything: one JSON
// object per line, {"time": UTC time, "kind", "name", "status"}, appended to a file of the data folder.
class LocalEventFile {
public:
    static constexpr const char* FileName = "ZentoriaEvents.jsonl";
    static std::filesystem::path Path();
    // Appends one event; a file that cannot be written is logged as a warning and the event is lost.
    static void Append(std::string_view kind, std::string_view name, std::string_view status);
    // "2026-01-15T12:00:00Z" of the wall clock.
    static std::string UtcNow();
};

}  // namespace zt
