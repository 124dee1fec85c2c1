#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/DataFolder.h"
#include "platform/MemoryFolder.h"
#include "platform/TextFile.h"
#include "platform/Time.h"

using zt::MemoryFolder;
using zt::TextFile;

namespace {

// A folder kept in memory under a name that is never made on the disk.
class MemoryFolderTest : public ::testing::Test {
protected:
    void SetUp() override { MemoryFolder::Open(dir); }
    void TearDown() override { MemoryFolder::Close(); }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zentoria-memory-test-" + std::to_string(::getpid()));
};

// Every file operation of the game, as on a disk, and none of them reaches it.
TEST_F(MemoryFolderTest, FilesBehaveAsOnADiskAndNothingIsWritten) {
    const auto save = dir / "zt.save";
    EXPECT_FALSE(TextFile::Exists(save));
    EXPECT_EQ(TextFile::ReadAll(save), std::nullopt);
    EXPECT_EQ(TextFile::ReadFirstLine(save), std::nullopt);

    TextFile::Replace(save, "line one\r\nline two\n");
    EXPECT_TRUE(TextFile::Exists(save));
    EXPECT_TRUE(TextFile::Taken(save));
    EXPECT_EQ(TextFile::ReadFirstLine(save), "line one");
    EXPECT_EQ(TextFile::ReadAll(dir / "." / "zt.save"), "line one\r\nline two\n");  // one file, however named
    EXPECT_FALSE(TextFile::Exists(TextFile::TemporaryFor(save)));

    TextFile::AppendLine(dir / "log.txt", "first");
    TextFile::Append(dir / "log.txt", "second");
    EXPECT_EQ(TextFile::ReadAll(dir / "log.txt"), "first\nsecond");

    TextFile::KeepCopy(save, dir / "zt.save.bak");
    TextFile::Replace(save, "new\n");
    EXPECT_EQ(TextFile::ReadAll(dir / "zt.save.bak"), "line one\r\nline two\n");
    EXPECT_THROW(TextFile::KeepCopy(dir / "missing", dir / "copy"), zt::FileError);

    TextFile::Move(save, dir / "zt.save.corrupt");
    EXPECT_FALSE(TextFile::Exists(save));
    EXPECT_EQ(TextFile::ReadAll(dir / "zt.save.corrupt"), "new\n");
    EXPECT_THROW(TextFile::Move(save, dir / "elsewhere"), zt::FileError);
    EXPECT_TRUE(TextFile::Remove(dir / "zt.save.corrupt"));
    EXPECT_FALSE(TextFile::Remove(dir / "zt.save.corrupt"));
    TextFile::SyncFolder(dir);

    EXPECT_EQ(zt::DataFolder::File("prefs.json").parent_path(), zt::DataFolder::Path());
    EXPECT_EQ(MemoryFolder::fileCount(), 2u);  // the log and the backup
    EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST_F(MemoryFolderTest, ANameSetAsideCountsUpOverTheFilesKeptInMemory) {
    zt::Clock::UseManual(639'040'320'000'000'000);  // both names in the same second
    const auto prefs = dir / "prefs.json";
    const auto first = TextFile::AsideName(prefs, "corrupt");
    TextFile::Replace(first, "{");
    const auto second = TextFile::AsideName(prefs, "corrupt");
    zt::Clock::UseSystem();
    EXPECT_EQ(second.string(), first.string() + "-2");
}

// A file is never moved between memory and the disk: the move is refused and the file stays.
TEST_F(MemoryFolderTest, AMoveToOrFromTheDiskIsRefused) {
    TextFile::Replace(dir / "zt.save", "kept\n");
    const auto outside = std::filesystem::temp_directory_path() / ("zentoria-outside-" + std::to_string(::getpid()));
    EXPECT_THROW(TextFile::Move(dir / "zt.save", outside), zt::FileError);
    EXPECT_THROW(TextFile::Move(outside, dir / "zt.save"), zt::FileError);
    EXPECT_EQ(TextFile::ReadAll(dir / "zt.save"), "kept\n");
    EXPECT_FALSE(std::filesystem::exists(outside));
}

TEST_F(MemoryFolderTest, ClosingForgetsTheFilesAndLetsTheNameGo) {
    TextFile::Replace(dir / "zt.save", "kept\n");
    EXPECT_FALSE(MemoryFolder::Holds(dir.parent_path()));
    EXPECT_FALSE(MemoryFolder::Holds(dir.string() + "-other/zt.save"));  // a neighbour with a longer name
    MemoryFolder::Close();
    EXPECT_FALSE(MemoryFolder::Holds(dir / "zt.save"));
    EXPECT_FALSE(TextFile::Exists(dir / "zt.save"));
    MemoryFolder::Open(dir);
    EXPECT_FALSE(TextFile::Exists(dir / "zt.save"));
}

}  // namespace
