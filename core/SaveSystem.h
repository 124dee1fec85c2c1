#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/Data.h"

// Writes the player's progress to the save file and reads it back; keeps the moment of the save and
// the offline limit in the preferences.
//
// The file "zt.save" in the data folder holds one line and a line feed: Base64 of the AES cipher of
// the Base64 of the record's JSON text. Every save replaces it atomically (temporary file, sync,
// rename, sync of the folder), and the save it replaces, when that one still reads, is kept beside it
// as "zt.save.bak".
class SaveSystem {
public:
    // The pass phrase of the file cipher: ZENTORIA_SAVE_PASSPHRASE when set, else the game's own.
    // Never logged or shown.
    static std::string encryptKey();
    static constexpr const char* savePath = "/zt.save";
    // The JSON text of the record last written, or loaded by the start of a later game.
    static inline std::string json;

    static std::filesystem::path SaveFile();
    static std::filesystem::path BackupFile();

    // Logs "__SAVING", stores the packed local time under "LastShutdownTime" and the limit under
    // "OfflineLimit" and makes them durable, then writes the record. A failed write is logged (the
    // game plays on) and gives false.
    static bool SaveOnShutDown(const Data& data, float offlineLimitSeconds);
    // The same with the record of the live game and the offline manager's limit; false (and logged)
    // when the game scene holds no restore component.
    static bool SaveOnShutDown();
    // Writes the save file from the record, keeping the save it replaces (when that one reads) as the
    // file's name + ".bak"; throws zt::FileError when it cannot be written, in which case the previous
    // save is untouched.
    static void SavePlayer(const Data& data, const std::filesystem::path& file = SaveFile());
    // Whole seconds from the last save to now, taken between the UTC instants so that a change of the
    // clocks for daylight saving in between does not count. Negative when the last save lies in the
    // future (the clock was set back): the caller credits nothing then. A missing or unreadable
    // "LastShutdownTime" counts from 1 January of year 1, which the offline limit caps.
    static std::int64_t LoadOnStartUp();

    // Layers 2 to 4 for the JSON text x: writes the line and its line feed to writer; returns the inner
    // Base64 text.
    static std::string ConvertStringToBase64(std::ostream& writer, const std::string& x);

    // The record read from a save file, or the one-line reason why there is none.
    struct LoadResult {
        std::optional<Data> data;
        std::string reason;
        std::string jsonText;  // the record as the file holds it, when it read
        explicit operator bool() const { return data.has_value(); }
    };
    // Anything at all under the name: a file, a folder, a link that leads nowhere. A start that finds
    // one where the save belongs must try to read it, and keep it if it does not read.
    static bool Present(const std::filesystem::path& path);
    // Reads and decodes the file; never throws, and changes nothing (no file, not `json`).
    static LoadResult TryLoadPlayer(const std::filesystem::path& file = SaveFile());
    // Decodes the bytes of a save file (its first line is the save); never throws, and changes nothing.
    static LoadResult Decode(std::string_view fileBytes);

    // What the start of a later game found.
    enum class Source { Save, Backup, NewGame };
    struct Recovery {
        std::optional<Data> data;
        Source source = Source::NewGame;
        // One sentence for the loading screen; empty when the save loaded as it should.
        std::string message;
    };
    // Loads the save. A save that does not read is moved aside as "zt.save.corrupt-<UTC time>" (never
    // overwritten or deleted) and the backup is restored in its place if it reads; otherwise the
    // caller starts a new first game. Every step is logged.
    static Recovery LoadPlayerOrRecover();

    static constexpr const char* BackupRestoredMessage =
        "Your last save could not be read, so the game goes on from the save before it.";
    static constexpr const char* SaveLostMessage = "Your save could not be read, so a new game begins.";
    static constexpr const char* NoSaveMessage = "No saved game was found, so a new game begins.";

private:
    // Whether the save that `file` holds now reads, so that it may be kept as the backup. One that
    // holds exactly the bytes last written there, with the same key, reads without deciphering it again.
    static bool PreviousSaveReads(const std::filesystem::path& file);
    struct Written {
        std::filesystem::path file;
        std::string bytes, key;
    };
    static inline Written _lastWritten;
};
