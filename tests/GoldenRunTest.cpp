/*
 * Plays simulation scripts through the game harness and compares the JSON dump of the state each
 * one ends in with a stored dump, reporting the first path that differs. The script names found on
 * disk become the parameters of one test, so a new script file adds a case without a change here.
 * Play yields the dump; the test then either rewrites the expected file or parses it and hands
 * both documents to FirstDifference. Two plain tests guard the set-up: one looks for expected
 * files without a script, the other pins the wording of a difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sim/Harness.h"
#include "sim/ScriptRunner.h"
#include "sim/StateDump.h"

// Every script in sim/scripts is played from a first start, as `zentoria simulate --script FILE
// --dump-state OUT` plays it, and the state it ends in must equal NAME.expected.json beside it.
// After an intended change, ZENTORIA_UPDATE_GOLDEN=1 rewrites the expected files; review their diff.

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

const fs::path ScriptFolder = fs::path(ZENTORIA_SOURCE_DIR) / "sim" / "scripts";

// replace_extension changes a path in place, so it works on a copy: "idle.script" gives
// "idle.expected.json" and the caller's path stays as it was.
fs::path ExpectedOf(const fs::path& script) {
    return fs::path(script).replace_extension(".expected.json");
}

// The scripts' file names.
std::vector<std::string> Scripts() {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(ScriptFolder))
        if (entry.path().extension() == ".script") out.push_back(entry.path().filename().string());
    // directory_iterator promises no order; sorting keeps the order of the test cases the same
    // from one machine to the next.
    std::sort(out.begin(), out.end());
    return out;
}

// Just the exact value "1" switches to rewriting. Unset, empty, "0" or "true" all leave the test
// comparing.
bool Updating() {
    const char* flag = std::getenv("ZENTORIA_UPDATE_GOLDEN");
    return flag && std::string(flag) == "1";
}

// Extends a path by one object key. A key of letters, digits and underscores is joined with a dot;
// any other, the empty key included, is quoted in brackets, so that a dot or slash inside a key
// cannot be taken for a step of the path.
std::string Member(const std::string& path, const std::string& key) {
    const bool plain = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        // The cast is needed because isalnum is undefined for negative values, which the bytes of
        // non-ASCII text are where char is signed.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
    return plain ? (path.empty() ? key : path + "." + key) : path + "[" + Json(key).dump() + "]";
}

std::string Shown(const Json* value) { return value ? value->dump() : "(absent)"; }

// The first place where `actual` differs from `expected`, as "path: expected X, got Y"; empty when they
// are equal. Members are matched by key, so an object built in another order still compares equal.
std::string FirstDifference(const Json& expected, const Json& actual, const std::string& path = "") {
    const std::string where = path.empty() ? "(top)" : path;
    if (expected.is_object() && actual.is_object()) {
        // The order of `expected` decides which difference counts as the first. Missing and
        // changed members are reported before added ones.
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            const std::string at = Member(path, it.key());
            if (!actual.contains(it.key())) return at + ": expected " + it.value().dump() + ", got (absent)";
            std::string d = FirstDifference(it.value(), actual[it.key()], at);
            if (!d.empty()) return d;
        }
        // Shared members have compared equal by now, so this pass looks only for keys that
        // `expected` lacks.
        for (auto it = actual.begin(); it != actual.end(); ++it)
            if (!expected.contains(it.key())) return Member(path, it.key()) + ": expected (absent), got " + it.value().dump();
        return "";
    }
    if (expected.is_array() && actual.is_array()) {
        // Running to the longer length reports a missing or an extra element at its own index:
        // [1,2] against [1] is equal at 0 and stops at [1].
        const std::size_t n = std::max(expected.size(), actual.size());
        for (std::size_t i = 0; i < n; ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            // A null pointer marks an index past the end. Shown prints it as "(absent)", which
            // keeps it apart from a JSON null, printed as null.
            const Json* e = i < expected.size() ? &expected[i] : nullptr;
            const Json* a = i < actual.size() ? &actual[i] : nullptr;
            if (!e || !a) return at + ": expected " + Shown(e) + ", got " + Shown(a);
            std::string d = FirstDifference(*e, *a, at);
            if (!d.empty()) return d;
        }
        return "";
    }
    // Reached by plain values and by two values of different kinds, such as an array against an
    // object. The library compares numbers by value, so 5 and 5.0 are equal here.
    if (expected == actual) return "";
    return where + ": expected " + expected.dump() + ", got " + actual.dump();
}

Json Play(const fs::path& script) {
    const auto steps = ScriptRunner::ParseFile(script.string());
    Harness::Options options;
    options.frameSeconds = ScriptRunner::SimulateFrameSeconds;
    Harness game(options);
    game.frames(1);  // as the command: the scene's first frame decides between a first and a later game
    std::ostringstream notes;
    ScriptRunner::Run(game, steps, notes);
    // Capture is handed no game, so the dump is taken while `game` is still in scope. The notes of
    // the run are dropped.
    return StateDump::Capture();
}

// Binary mode keeps line ends untouched, which the byte comparison with the new dump relies on. A
// file that cannot be opened reads as empty text.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class GoldenRun : public testing::TestWithParam<std::string> {};

TEST_P(GoldenRun, EndsInItsExpectedState) {
    const fs::path script = ScriptFolder / GetParam();
    const fs::path expectedFile = ExpectedOf(script);
    const Json actual = Play(script);
    const std::string written = actual.dump(2) + "\n";  // byte for byte what --dump-state writes
    if (Updating()) {
        // Files that already match are left alone, so their timestamps stay and the output names
        // just the files that changed. This compares bytes: a mere change in member order rewrites
        // the file, though the normal comparison would accept it.
        if (!fs::exists(expectedFile) || ReadAll(expectedFile) != written) {
            std::ofstream(expectedFile, std::ios::binary | std::ios::trunc) << written;
            std::cout << "rewrote " << expectedFile.filename().string() << "\n";
        }
        // An updating run ends here without comparing anything.
        return;
    }
    ASSERT_TRUE(fs::exists(expectedFile)) << expectedFile.filename().string()
                                          << " is missing: run the tests with ZENTORIA_UPDATE_GOLDEN=1 to write it";
    Json expected;
    try {
        expected = Json::parse(ReadAll(expectedFile));
    } catch (const Json::parse_error& e) {
        FAIL() << expectedFile.filename().string() << " is not JSON: " << e.what();
    }
    const std::string difference = FirstDifference(expected, actual);
    if (!difference.empty())
        ADD_FAILURE() << GetParam() << " ended in another state than " << expectedFile.filename().string() << ":\n  "
                      << difference << "\n(after an intended change, rerun with ZENTORIA_UPDATE_GOLDEN=1 and review the diff)";
}

// GoogleTest takes only letters, digits and underscores in these names, so "late-game.script" runs
// as "late_game". The names must also be unique: "late-game" and "late_game" side by side would
// clash.
INSTANTIATE_TEST_SUITE_P(Scripts, GoldenRun, testing::ValuesIn(Scripts()), [](const auto& info) {
    std::string name = fs::path(info.param).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST(GoldenRuns, EveryExpectedDumpHasItsScript) {
    const std::string suffix = ".expected.json";
    for (const auto& entry : fs::directory_iterator(ScriptFolder)) {
        const std::string name = entry.path().filename().string();
        // The size test comes first because the subtraction after it is unsigned and would wrap
        // round for a name shorter than the suffix.
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        const fs::path script = ScriptFolder / (name.substr(0, name.size() - suffix.size()) + ".script");
        EXPECT_TRUE(fs::exists(script)) << name << " is left over: its script " << script.filename().string() << " is gone";
    }
}

TEST(GoldenRuns, TheDifferenceNamesTheFirstDifferingPathAndBothValues) {
    struct Case {
        const char* expected;
        const char* actual;
        const char* says;
    };
    // The cases cover reordered members, nested and quoted keys, array elements, absence on either
    // side, a number against a string, and a mismatch at the root, where the path is empty and
    // "(top)" stands in for it.
    const Case cases[] = {
        {R"({"a":1,"b":[1,2]})", R"({"b":[1,2],"a":1})", ""},
        {R"({"bank":{"money":5.0}})", R"({"bank":{"money":6.5}})", "bank.money: expected 5.0, got 6.5"},
        {R"({"buttons":{"Canvas/Ok":{"shown":true}}})", R"({"buttons":{"Canvas/Ok":{"shown":false}}})",
         R"(buttons["Canvas/Ok"].shown: expected true, got false)"},
        {R"({"s":[{"id":1},{"id":2}]})", R"({"s":[{"id":1},{"id":3}]})", "s[1].id: expected 2, got 3"},
        {R"({"s":[1,2]})", R"({"s":[1]})", "s[1]: expected 2, got (absent)"},
        {R"({"a":1,"b":2})", R"({"a":1})", "b: expected 2, got (absent)"},
        {R"({"a":1})", R"({"a":1,"c":"x"})", R"(c: expected (absent), got "x")"},
        {R"({"a":1})", R"({"a":"1"})", R"(a: expected 1, got "1")"},
        {R"([1])", R"({"a":1})", R"((top): expected [1], got {"a":1})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstDifference(Json::parse(c.expected), Json::parse(c.actual)), c.says) << c.expected << " vs " << c.actual;
}

}  // namespace
