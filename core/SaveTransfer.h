#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/Data.h"

// Takes a game to another machine as one line of text (the save file's own line) and brings one in.
// An imported game replaces the save only once its text has decoded into a record; the save it
// replaces is kept aside for good, and the moment of the import counts as the imported game's last
// shutdown, so moving a game neither gains nor loses offline earnings.
class SaveTransfer {
public:
    struct Result {
        bool ok = false;
        // One sentence for the player: what was done, or why nothing was.
        std::string message;
        std::optional<Data> data;        // the record exported or imported (clamped)
        std::string text;                // the exported line
        std::filesystem::path keptAside; // where the replaced save went; empty when there was none
    };

    // The one line that holds a record: what the save file holds, without its line feed.
    static std::string Encode(const Data& data);

    // The line of the save file, once it is known to decode.
    static Result ExportFile(const std::filesystem::path& file);
    // The live game's record as a line, put on the clipboard.
    static Result CopyToClipboard();

    // Checks that `text` decodes into a save record, brings its values into range as the restore does,
    // keeps the save it replaces aside, writes it as the save and makes now its shutdown time (a later
    // game, not a first one). A text that does not decode changes nothing.
    static Result Import(std::string_view text, const std::filesystem::path& file);
    // The same from the clipboard, then the game scene starts again from the imported save.
    static Result PasteFromClipboard();

    static constexpr const char* KeptAsideWhy = "before-import";
};
