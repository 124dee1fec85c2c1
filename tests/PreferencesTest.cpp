/*
 * Tests the preference store and the layers beneath it: the JSON file it is kept in, the choice of
 * the data folder, and the reading and replacing of text files. Preferences::Reload plays the part
 * of a restart, since it makes the store take its values from prefs.json again, so a check after
 * it is about the file and one before it may be about memory alone. The store is global and finds
 * its file through the data folder, which is why a TempDataFolder must exist before preferences
 * are touched. Several tests damage the file or kill a writing process and then check what the
 * next Reload finds.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/TextFile.h"
#include "tests/TempDataFolder.h"

using zt::Preferences;
using zt::TextFile;

namespace {

// The folder is a member, so it is made before SetUp and removed after TearDown, and every test of
// the fixture gets a new one.
class PreferencesTest : public ::testing::Test {
protected:
    // Some tests provoke warnings on purpose, such as those for dropped keys; the higher level
    // keeps them out of the test output. The level is global, so TearDown has to set it back.
    void SetUp() override { zt::Log::SetEchoLevel(zt::LogType::Exception); }
    void TearDown() override { zt::Log::SetEchoLevel(zt::LogType::Log); }
    TempDataFolder folder;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAndMissingOrMistypedKeysGiveTheDefault) {
    Preferences::SetInt("FirstGame", 1);
    Preferences::SetFloat("OfflineLimit", 300.5f);
    Preferences::SetString("LastShutdownTime", "-8584797451298329791");

    EXPECT_EQ(Preferences::GetInt("FirstGame"), 1);
    EXPECT_EQ(Preferences::GetFloat("OfflineLimit"), 300.5f);
    EXPECT_EQ(Preferences::GetString("LastShutdownTime"), "-8584797451298329791");

    // Nothing is converted between types: the stored 300.5 read as an integer gives the default 7,
    // not 300, and the stored integer 1 read as a float gives 2.5.
    EXPECT_EQ(Preferences::GetInt("OfflineLimit", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("FirstGame", 2.5f), 2.5f);
    EXPECT_EQ(Preferences::GetString("FirstGame", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("missing"), 0);
    EXPECT_EQ(Preferences::GetFloat("missing"), 0.0f);
    EXPECT_EQ(Preferences::GetString("missing"), "");
    EXPECT_TRUE(Preferences::HasKey("OfflineLimit"));
    EXPECT_FALSE(Preferences::HasKey("missing"));

    Preferences::SetFloat("FirstGame", 3.0f);  // setting another type replaces the value and its type
    EXPECT_EQ(Preferences::GetInt("FirstGame", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("FirstGame"), 3.0f);
}

TEST_F(PreferencesTest, EveryValueSurvivesARestart) {
    Preferences::SetInt("station", 3);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so its
    // negation would have a wider type.
    Preferences::SetInt("negative", -2147483647 - 1);
    // A whole float must still be a float after the restart. Were it written as 5, it would come
    // back as an integer, and GetFloat below would return its default of -1.
    Preferences::SetFloat("whole", 5.0f);
    // 0.1 has no exact binary form, so the text in the file needs enough digits to give back the
    // very same float.
    Preferences::SetFloat("fraction", 0.1f);
    // The accented letter takes two UTF-8 bytes, and the quotes and the line break have to be
    // escaped in JSON.
    Preferences::SetString("text", "R\xc3\xa9gion \"4\"\n");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");

    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("station"), 3);
    EXPECT_EQ(Preferences::GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(Preferences::GetFloat("whole", -1), 5.0f);
    EXPECT_EQ(Preferences::GetFloat("fraction"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), "R\xc3\xa9gion \"4\"\n");
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::DeleteAll();
    // Without this Reload the check would only show that memory was cleared, not the file.
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("station"));
}

TEST_F(PreferencesTest, BatchWritesItsChangesOnceAtItsEnd) {
    Preferences::SetInt("TutorialThieves", 1);
    const auto before = TextFile::ReadAll(folder / "prefs.json");
    {
        // Batches nest: the end of the inner one writes nothing, and the file changes only when
        // the outer one is destroyed.
        Preferences::Batch outer;
        {
            Preferences::Batch inner;
            Preferences::SetInt("TutorialThieves", 0);
            Preferences::SetInt("TutorialMindRegion", 0);
        }
        // Set after the inner batch has ended, so it shows that the outer one is still holding
        // writes back.
        Preferences::SetString("station", "2");
        EXPECT_EQ(TextFile::ReadAll(folder / "prefs.json"), before);  // a crash now keeps none of them
        EXPECT_EQ(Preferences::GetInt("TutorialThieves", -1), 0);      // while the game already sees them
    }
    Preferences::Reload();
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Preferences::GetInt("TutorialThieves", -1), 0);
    EXPECT_EQ(Preferences::GetInt("TutorialMindRegion", -1), 0);
    EXPECT_EQ(Preferences::GetString("station"), "2");
}

TEST_F(PreferencesTest, FileIsReadableJsonWithTheTypeInTheNumberForm) {
    Preferences::SetFloat("OfflineLimit", 300.0f);
    Preferences::SetInt("FirstGame", 0);
    ASSERT_TRUE(Preferences::Save());
    auto text = TextFile::ReadAll(folder / "prefs.json");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"OfflineLimit\": 300.0"), std::string::npos) << *text;
    EXPECT_NE(text->find("\"FirstGame\": 0"), std::string::npos) << *text;

    // The form of a number decides its type: a point or an exponent makes a float, so 1e2 is read
    // as 100.0. 9999999999 is above the largest int, 2147483647, and -1e300 is far beyond the
    // range of a float, about 3.4e38. Each bad entry is dropped alone, and its neighbours are
    // kept.
    TextFile::Replace(folder / "prefs.json", R"({"a": 1, "b": 2.5, "c": 1e2, "d": "x", "e": [1], "f": 9999999999, "g": -1e300})");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_EQ(Preferences::GetFloat("b"), 2.5f);
    EXPECT_EQ(Preferences::GetFloat("c"), 100.0f);
    EXPECT_EQ(Preferences::GetString("d"), "x");
    EXPECT_FALSE(Preferences::HasKey("e"));  // no value of a preference type: dropped with a warning
    EXPECT_FALSE(Preferences::HasKey("f"));  // does not fit an integer
    EXPECT_FALSE(Preferences::HasKey("g"));  // does not fit a float
}

TEST_F(PreferencesTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The four kinds of damage are a file cut short, an empty one, valid JSON that is not an
    // object, and bytes that are not UTF-8.
    for (const char* damaged : {"{\"FirstGame\": 0", "", "[1, 2]", "\xff\xfe garbage"}) {
        SCOPED_TRACE(damaged);
        // Each round starts with an empty folder, otherwise the copies set aside in earlier rounds
        // would be counted too.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        TextFile::Replace(folder / "prefs.json", damaged);
        Preferences::Reload();
        // The cut-off text does contain this key, yet no part of a damaged file is taken over.
        EXPECT_FALSE(Preferences::HasKey("FirstGame"));
        int aside = 0;
        for (auto& entry : std::filesystem::directory_iterator(folder.path())) {
            auto name = entry.path().filename().string();
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            if (name.rfind("prefs.json.corrupt-", 0) == 0) {
                ++aside;
                // Named as a damaged save is: the UTC time, such as prefs.json.corrupt-2026-01-15T12-00-00Z.
                EXPECT_EQ(name.size(), std::string("prefs.json.corrupt-2026-01-15T12-00-00Z").size()) << name;
                EXPECT_EQ(name.back(), 'Z') << name;
                // The copy must hold the damaged bytes unchanged, so that they can still be
                // examined or rescued.
                EXPECT_EQ(TextFile::ReadAll(entry.path()), damaged);
            }
        }
        EXPECT_EQ(aside, 1);
        // The store must be usable at once after the damage: this write makes a new, whole
        // prefs.json.
        Preferences::SetInt("FirstGame", 1);
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("FirstGame"), 1);
    }
}

TEST_F(PreferencesTest, LeftoverTemporaryFileOfACrashedWriteChangesNothing) {
    Preferences::SetInt("TestNumber", 4);
    TextFile::Replace(TextFile::TemporaryFor(folder / "prefs.json"), "{\"TestNum");  // torn write, never renamed
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("TestNumber"), 4);
    // The leftover file must not block the next write, which needs the same temporary name.
    Preferences::SetInt("TestNumber", 5);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("TestNumber"), 5);
}

// A child process writes preferences as fast as it can and is killed at a random moment; afterwards the
// file always holds a whole earlier state: the counter and its mirror agree.
TEST_F(PreferencesTest, KilledInTheMiddleOfWritingLeavesAWholeFile) {
    // A fixed seed repeats the same delays in every run, though where in a write the kill lands
    // still depends on the machine.
    std::srand(12345);
    Preferences::SetInt("counter", 0);  // a child killed before its first write leaves this
    Preferences::SetString("mirror", "0");
    for (int round = 0; round < 40; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child goes on from the state on disk, so the counter grows over the rounds
            // instead of starting again at 0.
            Preferences::Reload();
            int start = Preferences::GetInt("counter");
            Preferences::SetString("mirror", std::to_string(start));  // catch up if the last kill fell between
            // The loop has no end, so the child never returns into the test framework to run the
            // remaining tests a second time; only the kill stops it.
            for (int i = start + 1;; ++i) {
                Preferences::SetInt("counter", i);
                Preferences::SetString("mirror", std::to_string(i));
            }
        }
        // Mostly a few milliseconds, killing the child in the middle of some write; the last round waits
        // long enough that even a loaded machine lets the child write, so the check below cannot depend on load.
        ::usleep(round == 39 ? 300000 : 200 + std::rand() % 3000);
        ::kill(child, SIGKILL);
        // The parent waits until the child is really gone; otherwise the child might still be
        // writing while the file is read below.
        int status = 0;
        ::waitpid(child, &status, 0);
        Preferences::Reload();
        int counter = Preferences::GetInt("counter");
        std::string mirror = Preferences::GetString("mirror");
        // The two values are set by separate writes, the counter first. A kill between them leaves
        // the mirror one behind, such as counter 8 with mirror 7, while a mirror ahead of its
        // counter would mean a broken file.
        EXPECT_TRUE(mirror == std::to_string(counter) || mirror == std::to_string(counter - 1))
            << "counter " << counter << " mirror " << mirror;
    }
    EXPECT_GT(Preferences::GetInt("counter"), 0);  // the children did write
}

TEST(DataFolderTest, OverrideThenEnvironmentThenXdgThenHome) {
    // The value is copied, because the pointer from getenv may no longer be valid after setenv. An
    // unset variable gives no value, which differs from one set to an empty text, and restore
    // relies on that.
    auto keep = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v)
            ::setenv(name, v->c_str(), 1);
        else
            ::unsetenv(name);
    };
    auto env = keep("ZENTORIA_DATA_DIR"), xdg = keep("XDG_DATA_HOME"), home = keep("HOME");
    TempDataFolder base;
    auto root = base.path();
    // An empty path withdraws the override. It would otherwise win over the environment variables
    // that are tested next.
    zt::DataFolder::Override({});

    ::setenv("HOME", (root / "home").c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("ZENTORIA_DATA_DIR");
    // The sources are added from the weakest to the strongest, so each new one has to win over
    // those already set.
    EXPECT_EQ(zt::DataFolder::Path(), root / "home/.local/share/zentoria");
    // Asking for the path also creates the folder, with its missing parents.
    EXPECT_TRUE(std::filesystem::is_directory(root / "home/.local/share/zentoria"));
    ::setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    EXPECT_EQ(zt::DataFolder::Path(), root / "xdg/zentoria");
    ::setenv("ZENTORIA_DATA_DIR", (root / "env").c_str(), 1);
    // The folder from this variable is used as it stands, while the two before it get "zentoria"
    // appended.
    EXPECT_EQ(zt::DataFolder::Path(), root / "env");
    zt::DataFolder::Override(root / "option");
    EXPECT_EQ(zt::DataFolder::File("zt.save"), root / "option/zt.save");

    // A plain file takes the place of the parent folder, so the folder below it cannot be created,
    // and Path must throw instead of choosing another place.
    TextFile::Replace(root / "blocked", "a file where a folder should be");
    zt::DataFolder::Override(root / "blocked/sub");
    EXPECT_THROW(zt::DataFolder::Path(), zt::FileError);

    restore("ZENTORIA_DATA_DIR", env);
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

TEST(TextFileTest, ReplaceAppendReadAndErrorsNameTheFile) {
    TempDataFolder folder;
    auto file = folder / "log.txt";
    EXPECT_FALSE(TextFile::ReadFirstLine(file));
    TextFile::AppendLine(file, "first");
    TextFile::AppendLine(file, "second");
    EXPECT_EQ(TextFile::ReadAll(file), "first\nsecond\n");
    TextFile::Replace(file, "only\r\nrest");
    // The first line comes without its ending, and the carriage return of a Windows line break is
    // removed too.
    EXPECT_EQ(TextFile::ReadFirstLine(file), "only");
    EXPECT_FALSE(TextFile::Exists(TextFile::TemporaryFor(file)));

    TextFile::KeepCopy(file, folder / "copy.txt");
    // Replacing the original must leave the copy alone, which the next check proves by finding the
    // old text there.
    TextFile::Replace(file, "new");
    EXPECT_EQ(TextFile::ReadAll(folder / "copy.txt"), "only\r\nrest");

    try {
        TextFile::Replace(folder / "no/such/folder/x", "y");
        // Reached only when Replace did not throw.
        FAIL() << "no error";
    } catch (const zt::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("no/such/folder/x"), std::string::npos) << e.what();
    }
    // The result says whether there was a file to remove; a missing one is no error.
    EXPECT_FALSE(TextFile::Remove(folder / "none"));
    EXPECT_TRUE(TextFile::Remove(file));
}

// A test whose temporary folder cannot be made stops there, instead of playing in whatever folder the
// game would otherwise use.
TEST(TempDataFolderTest, AFolderThatCannotBeMadeStopsTheTest) {
    const char* was = std::getenv("TMPDIR");
    // The text is copied before setenv can make the pointer invalid. Later the pointer is only
    // compared with null, to tell an unset variable from an empty one.
    const std::string previous = was ? was : "";
    ::setenv("TMPDIR", "/proc", 1);  // a folder where no folder can be made, even by root
    EXPECT_THROW(TempDataFolder{}, std::system_error);
    if (was)
        ::setenv("TMPDIR", previous.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    // Made after TMPDIR is restored, to show that a folder can be made again and that the game's
    // data folder then points to it.
    TempDataFolder made;
    EXPECT_TRUE(std::filesystem::is_directory(made.path()));
    EXPECT_EQ(zt::DataFolder::Path(), made.path());
}

}  // namespace
