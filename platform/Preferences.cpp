/*
 * Keeps the preferences in one static map that is filled from a JSON file at first use. Access by
 * key goes through Values(), which reads the file when it is not loaded yet. Each change moves the
 * version and then either writes the whole map or, inside a batch, marks a write as pending. File
 * errors are logged and not thrown on, so callers go on with what is in memory.
 */
#include "platform/Preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"
#include "platform/FloatText.h"
#include "platform/Log.h"
#include "platform/TextFile.h"

namespace zt {

namespace {

template <class T>
T Get(const std::map<std::string, std::variant<int, float, std::string>>& values, const std::string& key,
      T defaultValue) {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    // The stored type must match exactly: a key set as int 5 and read as a float gives the
    // default, not 5.0.
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

}  // namespace

std::filesystem::path Preferences::FilePath() { return DataFolder::File(FileName); }

std::map<std::string, Preferences::Value>& Preferences::Values() {
    if (!_loaded) Read();
    return _values;
}

void Preferences::Read() {
    _values.clear();
    // Set before the file is touched, so a read that fails leaves an empty store and is not tried
    // again at every access.
    _loaded = true;
    std::filesystem::path file;
    std::optional<std::string> text;
    try {
        file = FilePath();
        text = TextFile::ReadAll(file);
    } catch (const FileError& e) {
        Log::Warning(std::string("Preferences not read: ") + e.what());
        return;
    }
    if (!text) return;
    // With exceptions switched off, text that does not parse comes back as a discarded value,
    // which is tested below.
    auto root = nlohmann::json::parse(*text, nullptr, false);
    std::string problem;
    if (root.is_discarded())
        problem = "not valid JSON";
    else if (!root.is_object())
        problem = "not a JSON object";
    if (problem.empty()) {
        for (auto& [key, value] : root.items()) {
            // An integer beyond the range of int, such as 3000000000, matches none of the branches
            // and is dropped with a warning; it is not turned into a float.
            if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
                value <= std::numeric_limits<int>::max())
                _values[key] = value.get<int>();
            else if (value.is_number_float() && std::fabs(value.get<double>()) <= std::numeric_limits<float>::max())
                _values[key] = static_cast<float>(value.get<double>());
            else if (value.is_string())
                _values[key] = value.get<std::string>();
            else
                Log::Warning("Preference \"" + key + "\" in " + file.string() + " has no usable value; dropped");
        }
        return;
    }
    // The file is moved during the read, before a later change writes a new one under the same
    // name.
    const auto aside = TextFile::AsideName(file, "corrupt");
    Log::Warning("Preferences in " + file.string() + " are damaged (" + problem + "); kept as " + aside.string() +
                 ", starting with empty preferences");
    try {
        TextFile::Move(file, aside);
    } catch (const FileError& e) {
        Log::Warning(e.what());
    }
}

bool Preferences::Write(bool durable) {
    nlohmann::json root = nlohmann::json::object();
    for (auto& entry : _values) {
        const std::string& key = entry.first;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // A whole float keeps its ".0" in the file, which marks its type; JSON has no NaN.
                if constexpr (std::is_same_v<T, float>)
                    root[key] = std::isfinite(v) ? ShortestDouble(v) : 0.0;
                else
                    root[key] = v;
            },
            entry.second);
    }
    try {
        const auto file = FilePath();
        const std::string text = root.dump(1, '\t') + "\n";
        TextFile::WriteOverAnyFolder(file, "the preferences", [&] {
            TextFile::Replace(file, text, durable ? Durability::Durable : Durability::Atomic);
        });
        // A Save() inside a batch clears this too, so the batch's end writes again only if
        // something changed after it.
        _pending = false;
        if (_failing) Log::Info("Preferences written again");
        _failing = false;
        return true;
    } catch (const std::exception& e) {
        // Inside a batch the failed write stays owed and is tried again when the batch ends;
        // outside one, the next change writes the whole map anyway.
        _pending = _batchDepth > 0;
        // Said once, not at every change while the trouble lasts.
        if (!_failing) Log::Error(std::string("Preferences not written (kept in memory, written again at the next change): ") + e.what());
        _failing = true;
        return false;
    }
}

void Preferences::Set(const std::string& key, Value value) {
    // Going through Values() loads the file first, so the write that follows keeps the keys
    // already stored there.
    Values()[key] = std::move(value);
    Changed();
}

void Preferences::Changed() {
    ++_version;
    if (_batchDepth > 0)
        _pending = true;
    else
        Write(false);
}

Preferences::Batch::~Batch() {
    // Batches may nest: with two open, the end of the inner one leaves the depth at 1 and writes
    // nothing, and the outer one writes for both.
    if (--_batchDepth == 0 && _pending) Write(false);
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
int Preferences::GetInt(const std::string& key, int defaultValue) { return Get(Values(), key, defaultValue); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
float Preferences::GetFloat(const std::string& key, float defaultValue) { return Get(Values(), key, defaultValue); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }
std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(Values(), key, defaultValue);
}
bool Preferences::HasKey(const std::string& key) { return Values().count(key) > 0; }

void Preferences::DeleteKey(const std::string& key) {
    // Deleting a key that is not there neither moves the version nor writes the file.
    if (Values().erase(key)) Changed();
}

void Preferences::DeleteAll() {
    Values().clear();
    Changed();
}

bool Preferences::Save() {
    // Loads the file if nothing has yet; without this, a Save() as the first call would replace
    // the file with an empty map.
    Values();
    return Write(true);
}

void Preferences::Reload() {
    // Only marks the values as stale; the file is read at the next access, from wherever
    // FilePath() points then.
    _loaded = false;
    ++_version;
}

}  // namespace zt
