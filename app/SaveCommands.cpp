#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "core/Data.h"
#include "core/SaveSystem.h"
#include "core/SaveTransfer.h"
#include "platform/Log.h"
#include "platform/TextFile.h"

// `zentoria save decode` and `zentoria save encode`: players and support inspect and repair a save;
// `zentoria save export` and `zentoria save import` move a game to another machine as one line of text.
namespace {

// A file or record that cannot be used: status 2, the problem in one line.
[[noreturn]] void Fail(const std::string& problem) { throw CommandLine::UsageError(problem); }

std::filesystem::path Target(const std::string& file) {
    if (!file.empty()) return file;
    try {
        return SaveSystem::SaveFile();
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

void Decode(const std::string& file) {
    const auto path = Target(file);
    if (!file.empty()) CommandLine::CheckReadable("--file", path);
    auto loaded = SaveSystem::TryLoadPlayer(path);
    if (!loaded) Fail(path.string() + ": " + loaded.reason);
    std::cout << loaded.data->ToJson().dump(2) << '\n';
}

// A repaired record must name every field and nothing else, so that a typing error in a name is
// reported instead of leaving the field at its default.
void CheckMembers(const nlohmann::json& json) {
    if (!json.is_object()) Fail("standard input: the save record is not a JSON object");
    std::set<std::string> known;
    Data d;
    Data::ForEachField(d, [&](const char* name, auto&) {
        known.insert(name);
        if (!json.contains(name)) Fail(std::string("standard input: the record has no member \"") + name + "\"");
    });
    for (auto& [name, value] : json.items())
        if (!known.count(name)) Fail("standard input: \"" + name + "\" is not a member of the save record");
}

void Encode(const std::string& file) {
    // A file that cannot be written is found before the record is read (status 1, reported by main).
    if (!file.empty()) CommandLine::CheckWritable("--file", file);
    std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) Fail("standard input is not valid JSON");
    CheckMembers(json);
    Data data;
    try {
        data = Data::FromJson(json);
    } catch (const std::exception& e) {
        Fail(std::string("standard input: ") + e.what());
    }
    const auto path = Target(file);
    // A save file that cannot be written is a failure while running (status 1), reported by main.
    SaveSystem::SavePlayer(data, path);
}

void Export(const std::string& out) {
    if (!out.empty()) CommandLine::CheckWritable("--out", out);
    const auto result = SaveTransfer::ExportFile(Target({}));
    if (!result.ok) Fail(result.message);
    if (out.empty()) {
        std::cout << result.text << '\n';
        return;
    }
    // A file that cannot be written is a failure while running (status 1), reported by main.
    zt::TextFile::Replace(out, result.text + '\n');
    std::cout << "Wrote your save to " << out << "; import it with: zentoria save import --file " << out << '\n';
}

void Import(const std::string& file) {
    // The data folder must take the imported save, the copy of the old one and the preferences: found
    // before anything is read or changed (status 1), in one line.
    const auto save = Target({});
    CommandLine::CheckWritableFolder("the data folder", save.parent_path());
    std::string text;
    if (file.empty()) {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        CommandLine::CheckReadable("--file", file);
        auto read = zt::TextFile::ReadAll(file);
        if (!read) Fail(file + ": no such file");
        text = std::move(*read);
    }
    const auto result = SaveTransfer::Import(text, save);
    if (!result.ok) {
        // A decoded record (what save decode prints) is no exported line; it has a command of its own.
        const auto first = text.find_first_not_of(" \t\r\n");
        const bool record = first != std::string::npos && text[first] == '{';
        Fail((file.empty() ? std::string("standard input") : file) + ": " + result.message +
             (record ? " A JSON record is written as the save with: zentoria save encode" : ""));
    }
    std::cout << result.message << '\n';
}

Commands::Registrar reg([](CLI::App& app) {
    auto* save = app.add_subcommand("save", "Inspect, repair, export or import a save");
    save->require_subcommand(1);
    // Each command says what it did in its own words on standard output; the game's notes of the same
    // events ("A save was imported", "__SAVING") belong in the play log, not a second time on the terminal.
    save->preparse_callback([](std::size_t) { zt::Log::SetEchoLevel(zt::LogType::Warning); });

    auto decodeFile = std::make_shared<std::string>();
    auto* decode = save->add_subcommand("decode", "Print the JSON record of a save file");
    decode->add_option("--file", *decodeFile, "the save file (default: the player's own)");
    decode->callback([decodeFile] { Decode(*decodeFile); });

    auto encodeFile = std::make_shared<std::string>();
    auto* encode = save->add_subcommand("encode", "Write a save file from a JSON record on standard input");
    encode->add_option("--file", *encodeFile, "the save file (default: the player's own)");
    encode->callback([encodeFile] { Encode(*encodeFile); });

    auto exportOut = std::make_shared<std::string>();
    auto* exp = save->add_subcommand("export", "Print your save as one line of text to take to another machine");
    exp->add_option("--out", *exportOut, "write the line to this file instead of standard output")->type_name("FILE");
    exp->callback([exportOut] { Export(*exportOut); });

    auto importFile = std::make_shared<std::string>();
    auto* imp = save->add_subcommand("import", "Replace your save with an exported one (your current save is kept aside)");
    imp->add_option("--file", *importFile, "read the line from this file instead of standard input")->type_name("FILE");
    imp->callback([importFile] { Import(*importFile); });
});

}  // namespace
