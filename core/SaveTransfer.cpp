/*
 * Turns a game record into one line of text and back. The outgoing paths, ExportFile and
 * CopyToClipboard, both end in Encode, which uses the same layers as the save file. The incoming
 * path runs from PasteFromClipboard to Import, which works in a fixed order: decode and clamp the
 * text, copy the present save aside, set the preferences, write the save. Each step that can fail
 * returns through Refused, and a failed save write first puts the preferences back and removes the
 * copy.
 */
#include "core/SaveTransfer.h"

#include <sstream>

#include "core/PlayerData.h"
#include "core/SaveSystem.h"
#include "core/StringKeys.h"
#include "platform/Clipboard.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/TextFile.h"
#include "platform/Time.h"

namespace {

// Cuts spaces, tabs and line ends from both ends, such as those picked up when a line is pasted.
// The result is a view into the caller's text, so that text must outlive it; a text of nothing but
// blanks comes back empty.
std::string_view Trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// Leaves ok at false and the other fields empty, so callers can tell a refusal by ok alone.
SaveTransfer::Result Refused(std::string message) {
    SaveTransfer::Result r;
    r.message = std::move(message);
    return r;
}

}  // namespace

std::string SaveTransfer::Encode(const Data& data) {
    std::ostringstream line;
    SaveSystem::ConvertStringToBase64(line, data.ToJsonText());
    std::string text = line.str();
    // ConvertStringToBase64 ends its line with a line feed, which is dropped so that the result is
    // the bare line.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

SaveTransfer::Result SaveTransfer::ExportFile(const std::filesystem::path& file) {
    // The file is decoded and its record encoded anew, not copied byte for byte, so a save that
    // does not read is never handed out.
    auto loaded = SaveSystem::TryLoadPlayer(file);
    if (!loaded) return Refused("There is no save to export: " + loaded.reason + ".");
    Result r;
    r.ok = true;
    r.text = Encode(*loaded.data);
    r.data = std::move(loaded.data);
    r.message = "Save exported.";
    return r;
}

SaveTransfer::Result SaveTransfer::CopyToClipboard() {
    auto* player = PlayerData::instance.get();
    if (!player) return Refused("There is no game to copy.");
    Result r;
    r.data = player->GetData();
    r.text = Encode(*r.data);
    // ok is set only after the clipboard has taken the text; a refusal here returns a fresh result
    // without the record or the line.
    if (!zt::Clipboard::SetText(r.text)) return Refused("The save could not be put on the clipboard.");
    r.ok = true;
    r.message = "Your save is on the clipboard: paste it into a game on another machine.";
    return r;
}

SaveTransfer::Result SaveTransfer::Import(std::string_view text, const std::filesystem::path& file) {
    text = Trimmed(text);
    if (text.empty()) return Refused("There is no save text to import; nothing was changed.");
    auto decoded = SaveSystem::Decode(text);
    // Up to this point nothing has been written, so a text that does not decode leaves the save
    // and the preferences as they were.
    if (!decoded)
        return Refused("That text is not a Zentoria save (" + decoded.reason + "); nothing was changed.");
    Data data = std::move(*decoded.data);
    // The restore clamps the record to the scene again when it loads; here the values are only made safe.
    const int clamped = data.Clamp(data.SecurityUpgrades.size());

    Result r;
    // On a machine without a save there is nothing to keep, and keptAside stays empty; the
    // rollback and both messages below test for that.
    if (zt::TextFile::Exists(file)) {
        r.keptAside = zt::TextFile::AsideName(file, KeptAsideWhy);
        try {
            zt::TextFile::KeepCopy(file, r.keptAside);
        } catch (const std::exception& e) {
            // Without a copy of the present save the import stops here, before a preference or the
            // save is touched.
            return Refused(std::string("The current save could not be kept aside (") + e.what() + "); nothing was changed.");
        }
    }
    // The shutdown time goes first, as in every save: a crash in between loses offline time, never gains it.
    const auto previous = [](const char* key) { return std::pair(zt::Preferences::HasKey(key), zt::Preferences::GetString(key)); };
    // The pair tells a missing key from one that holds an empty text, so that the rollback can
    // delete a key that was not there instead of storing an empty value.
    const auto shutdown = previous(StringKeys::LAST_SHUTDOWN_TIME);
    const int firstGame = zt::Preferences::GetInt(StringKeys::FIRST_GAME, 1);
    const int timeTraveler = zt::Preferences::GetInt(StringKeys::TIME_TRAVELER, 0);
    {
        // The block ends the batch before SavePlayer runs, so the preference changes are not still
        // held open while the file is written.
        zt::Preferences::Batch batch;
        zt::Preferences::SetString(StringKeys::LAST_SHUTDOWN_TIME, std::to_string(zt::DateTime::ToBinaryLocal(zt::Clock::UtcTicks())));
        zt::Preferences::SetInt(StringKeys::FIRST_GAME, 0);
        zt::Preferences::SetInt(StringKeys::TIME_TRAVELER, 0);  // no time jump waits to be credited
        zt::Preferences::Save();
    }
    try {
        SaveSystem::SavePlayer(data, file);
    } catch (const std::exception& e) {
        // SavePlayer leaves the previous save untouched when it throws, so putting back these
        // three values makes preferences and save match again.
        zt::Preferences::Batch batch;
        if (shutdown.first)
            zt::Preferences::SetString(StringKeys::LAST_SHUTDOWN_TIME, shutdown.second);
        else
            zt::Preferences::DeleteKey(StringKeys::LAST_SHUTDOWN_TIME);
        zt::Preferences::SetInt(StringKeys::FIRST_GAME, firstGame);
        zt::Preferences::SetInt(StringKeys::TIME_TRAVELER, timeTraveler);
        // The save is still in its place, so the copy made above is no longer needed.
        if (!r.keptAside.empty()) zt::TextFile::Remove(r.keptAside);
        return Refused(std::string("The save could not be written (") + e.what() + "); nothing was changed.");
    }
    zt::Log::Info("A save was imported" + (r.keptAside.empty() ? std::string() : "; the one it replaced is kept as " + r.keptAside.filename().string()));
    r.ok = true;
    r.data = std::move(data);
    r.message = "Save imported";
    // One clamped value reads "(1 value was out of range and brought into range)", three read "(3
    // values were ...)"; with none the note is left out.
    if (clamped > 0) r.message += " (" + std::to_string(clamped) + (clamped == 1 ? " value was" : " values were") + " out of range and brought into range)";
    r.message += r.keptAside.empty() ? "." : "; your previous save is kept as " + r.keptAside.filename().string() + ".";
    return r;
}

SaveTransfer::Result SaveTransfer::PasteFromClipboard() {
    const auto text = zt::Clipboard::Text();
    if (!text) return Refused("The clipboard holds no text; nothing was changed.");
    Result r = Import(*text, SaveSystem::SaveFile());
    // The scene is loaded only after a successful import; on a refusal the running game simply
    // goes on.
    if (r.ok) zt::SceneManager::LoadScene("GameScene");
    return r;
}
