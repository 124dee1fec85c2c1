#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace zt {

// The preference store: integer, float and text values under text keys, kept as "prefs.json" in the
// data folder. A value has the type it was last set with: reading it as another type gives the default
// (GetInt of a float key gives the default, and so on), as does reading a missing key.
//
// Writing: every Set and Delete writes the whole file at once through an atomic replace (a temporary
// file renamed over the old one), so a crash at any moment leaves either the old or the new file, never
// a torn or empty one, and a value set is kept through a normal exit or a crash of the game. Inside a
// Batch the changes are written once, when the batch ends. Save() also
// syncs the file and the folder to the disk, so that the values survive a power cut; call it after a
// group of changes that must not be lost (the game does so when it saves). A write that fails is logged,
// the values stay in memory and the next write or Save() writes them all; a folder standing where the
// file goes is moved aside whole and the file written in its place.
//
// The file is read at the first use and again by Reload() (tests use it to play a restart, or after
// moving the data folder). A file that cannot be read as preferences is logged, kept aside as
// "prefs.json.corrupt-<time>", and the store starts empty.
//
// In the file, integers are JSON integers, floats JSON numbers with a fraction or exponent ("5.0"), and
// texts JSON strings. JSON has no infinity or NaN: such a float is written as 0.
class Preferences {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Makes every value set so far durable; false (and logged) when the file could not be written.
    static bool Save();
    // Forgets the values in memory and reads the file of the current data folder again.
    static void Reload();
    // Moves whenever a value may have changed (a Set, a Delete, a Reload): what was worked out from the
    // values while it stays the same still holds.
    static std::uint64_t version() { return _version; }

    // While one lives, changes are kept in memory and written once when the last one ends (or by a
    // Save() meanwhile): a group of changes costs one write, and a crash keeps all or none of them.
    class Batch {
    public:
        Batch() { ++_batchDepth; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();
    };

    static constexpr const char* FileName = "prefs.json";
    static std::filesystem::path FilePath();

private:
    using Value = std::variant<int, float, std::string>;
    static std::map<std::string, Value>& Values();
    static void Set(const std::string& key, Value value);
    static void Changed();
    static bool Write(bool durable);
    static void Read();

    static inline std::map<std::string, Value> _values;
    static inline bool _loaded = false;
    static inline int _batchDepth = 0;
    static inline bool _pending = false;
    static inline std::uint64_t _version = 1;
    static inline bool _failing = false;  // the last write failed, and said so
};

}  // namespace zt
