/*
 * Stores the game as one enciphered line of text and brings it back. Saving records the time and
 * the offline limit in the preferences, then encodes the record, keeps the previous readable save
 * as the backup and replaces the save file. Loading undoes the encoding step by step; when the
 * save fails, it is moved aside and the backup takes over, or a new game is reported. Writing and
 * decoding share the key and the line layout, so a change to one must be matched in the other.
 */
#include "core/SaveSystem.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include "core/OfflineManager.h"
#include "core/PlayerData.h"
#include "core/SimpleAES.h"
#include "core/StringKeys.h"
#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/TextFile.h"
#include "platform/Time.h"

namespace {

constexpr const char* DefaultEncryptKey = "qz7vx2wk4tpa9ye1md6ngh8r";

SaveSystem::LoadResult Fail(std::string reason) { return {std::nullopt, std::move(reason), {}}; }

}  // namespace

std::string SaveSystem::encryptKey() {
    // A variable that is unset or empty gives the built-in key. Saving and loading must see the
    // same key, or an existing save no longer deciphers.
    const char* set = std::getenv("ZENTORIA_SAVE_PASSPHRASE");
    return set && *set ? set : DefaultEncryptKey;
}

std::filesystem::path SaveSystem::SaveFile() {
    auto folder = zt::DataFolder::Path();
    // += joins the text without adding a separator, so one has to come from the folder or from
    // savePath.
    return folder += savePath;
}

bool SaveSystem::Present(const std::filesystem::path& path) { return zt::TextFile::Taken(path); }

std::filesystem::path SaveSystem::BackupFile() { return SaveFile() += ".bak"; }

// True needs both parts: the preferences written and the save file replaced. A false from the
// first does not keep the second from being tried.
bool SaveSystem::SaveOnShutDown(const Data& data, float offlineLimitSeconds) {
    zt::Log::Info("__SAVING");
    bool saved;
    {
        zt::Preferences::Batch batch;  // the two values reach the disk together, in one durable write
        zt::Preferences::SetString(StringKeys::LAST_SHUTDOWN_TIME,
                                   std::to_string(zt::DateTime::ToBinaryLocal(zt::Clock::UtcTicks())));
        zt::Preferences::SetFloat(StringKeys::OFFLINE_LIMIT, offlineLimitSeconds);
        saved = zt::Preferences::Save();
    }
    // The time goes first: a crash between the two then credits too little offline time, never twice
    // the time between the last two saves.
    try {
        SavePlayer(data);
    } catch (const std::exception& e) {
        zt::Log::Error(std::string("The game could not be saved: ") + e.what());
        saved = false;
    }
    return saved;
}

bool SaveSystem::SaveOnShutDown() {
    auto* player = PlayerData::instance.get();
    auto* offline = OfflineManager::instance.get();
    if (!player || !offline) {
        zt::Log::Error("The game could not be saved: the game scene is not running");
        return false;
    }
    return SaveOnShutDown(player->GetData(), offline->OfflineLimitSeconds);
}

// The text is Base64-encoded, then enciphered, and ends in the newline at which Decode stops. The
// returned string is the Base64 text before enciphering, not what was written.
std::string SaveSystem::ConvertStringToBase64(std::ostream& writer, const std::string& x) {
    std::string inner = zt::Crypto::Base64Encode(x);
    writer << SimpleAES::EncryptString(inner, encryptKey()) << '\n';
    return inner;
}

void SaveSystem::SavePlayer(const Data& data, const std::filesystem::path& file) {
    std::string text = data.ToJsonText();
    std::ostringstream writer;
    ConvertStringToBase64(writer, text);
    auto backup = file;
    backup += ".bak";
    // The backup is a second chance, not a condition of saving: a backup that cannot be kept (a folder
    // in its place) leaves the game saved without a new one.
    if (PreviousSaveReads(file)) {
        // Reached only when the present save can be read, so a damaged one does not displace a
        // good backup.
        try {
            zt::TextFile::KeepCopy(file, backup, zt::Durability::Atomic);
        } catch (const std::exception& e) {
            zt::Log::Warning(std::string("The previous save could not be kept as the backup: ") + e.what());
        }
    }
    std::string bytes = std::move(writer).str();
    // Cleared before the write: if that throws, the next save checks the file by decoding it
    // instead of comparing it with stale bytes.
    _lastWritten = {};
    // Its folder sync also keeps the backup.
    zt::TextFile::WriteOverAnyFolder(file, "the save", [&] { zt::TextFile::Replace(file, bytes, zt::Durability::Durable); });
    _lastWritten = {file, std::move(bytes), encryptKey()};
    json = std::move(text);
}

bool SaveSystem::PreviousSaveReads(const std::filesystem::path& file) {
    std::optional<std::string> bytes;
    try {
        bytes = zt::TextFile::ReadAll(file);
    } catch (const std::exception&) {
        return false;
    }
    if (!bytes) return false;
    // Bytes written here earlier under the same key are known to decode, so a match spares
    // deciphering the file again.
    if (file == _lastWritten.file && *bytes == _lastWritten.bytes && encryptKey() == _lastWritten.key) return true;
    return static_cast<bool>(Decode(*bytes));
}

std::int64_t SaveSystem::LoadOnStartUp() {
    const std::string stored = zt::Preferences::GetString(StringKeys::LAST_SHUTDOWN_TIME);
    zt::Log::Info("__LOADING");
    zt::Log::Info(stored);
    std::int64_t packed = 0;
    auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), packed);
    // The whole string has to be a number: 123x stops at the x with 123 already stored, hence the
    // reset to 0. An empty string is refused too.
    if (ec != std::errc() || end != stored.data() + stored.size()) {
        packed = 0;
        zt::Log::Warning("No readable time of the last save; the offline time counts from year 1");
    }
    const auto date = zt::DateTime::FromBinary(packed);
    const std::int64_t saved = zt::DateTime::UtcTicksOf(date);
    zt::Log::Info(zt::DateTime::Text(date.kind == zt::DateTime::Kind::Unspecified ? date.ticks
                                                                                   : zt::DateTime::LocalTicks(saved)));
    // Whole seconds, cut towards zero: 1.9 s gives 1, and half a second in the future gives 0
    // without the warning.
    const std::int64_t seconds = (zt::Clock::UtcTicks() - saved) / zt::Clock::TicksPerSecond;
    if (seconds < 0)
        zt::Log::Warning("The last save lies " + std::to_string(-seconds) +
                         " s in the future (the clock was set back); no offline time is counted");
    // Negative and huge values go out as they are; OfflineManager::OfflineSeconds bounds them at
    // both ends, so without a stored time the offline limit decides.
    return seconds;
}

SaveSystem::LoadResult SaveSystem::TryLoadPlayer(const std::filesystem::path& file) {
    std::optional<std::string> bytes;
    try {
        bytes = zt::TextFile::ReadAll(file);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    if (!bytes) return Fail("there is no such file");
    return Decode(*bytes);
}

SaveSystem::LoadResult SaveSystem::Decode(std::string_view fileBytes) {
    // Without a newline, find gives npos and the whole text counts as the line.
    std::string_view line = fileBytes.substr(0, fileBytes.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) return Fail("the save file is empty");
    auto inner = SimpleAES::DecryptString(std::string(line), encryptKey());
    if (!inner) {
        if (!zt::Crypto::Base64Decode(line)) return Fail("the save file is not a line of Base64 text");
        return Fail("the save file does not decipher (damaged, or written with another key)");
    }
    auto text = zt::Crypto::Base64Decode(*inner);
    if (!text) return Fail("the deciphered save is not Base64 text");
    try {
        std::string jsonText = zt::Crypto::AsText(*text);
        Data data = Data::FromJsonText(jsonText);
        return {std::move(data), {}, std::move(jsonText)};
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}

SaveSystem::Recovery SaveSystem::LoadPlayerOrRecover() {
    std::filesystem::path file, backupFile;
    try {
        file = SaveFile();
        backupFile = BackupFile();
    } catch (const std::exception& e) {
        zt::Log::Error(std::string("No save can be read: ") + e.what());
        return {std::nullopt, Source::NewGame, SaveLostMessage};
    }
    auto save = TryLoadPlayer(file);
    if (save) {
        json = std::move(save.jsonText);
        return {std::move(save.data), Source::Save, {}};
    }

    // A folder in the save's place is moved aside too, untouched: the game could not save over it.
    const bool hadSave = Present(file);
    // True when the backup may be copied into the save's place: nothing was there, or it has been
    // moved away. If the move fails, the unreadable save stays and is not copied over.
    bool placeFree = !hadSave;
    if (hadSave) {
        try {
            const auto aside = zt::TextFile::AsideName(file, "corrupt");
            zt::TextFile::Move(file, aside);
            placeFree = true;
            zt::Log::Warning("The save could not be read (" + save.reason + "); it was kept as " + aside.string());
        } catch (const std::exception& e) {
            zt::Log::Warning("The save could not be read (" + save.reason + ") nor moved aside: " + e.what());
        }
    }
    auto backup = TryLoadPlayer(backupFile);
    if (backup) {
        json = std::move(backup.jsonText);
        zt::Log::Warning("The game goes on from the previous save " + backupFile.string());
        // A failed copy does not stop the game from going on, as the record is already in memory.
        try {
            if (placeFree) zt::TextFile::KeepCopy(backupFile, file);
        } catch (const std::exception& e) {
            zt::Log::Warning(std::string("The previous save could not be put back in place: ") + e.what());
        }
        return {std::move(backup.data), Source::Backup, BackupRestoredMessage};
    }
    // Either file being there means that a game was lost. With neither, the result carries
    // NoSaveMessage, which OfflineManager compares to tell the two cases apart.
    if (hadSave || Present(backupFile)) {
        zt::Log::Warning("The previous save cannot be used either (" + backup.reason + "); a new game begins");
        return {std::nullopt, Source::NewGame, SaveLostMessage};
    }
    zt::Log::Warning("There is no save file; a new game begins");
    return {std::nullopt, Source::NewGame, NoSaveMessage};
}
