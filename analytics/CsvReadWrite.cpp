/*
 * Counts launches in the preferences and rewrites a whole table file for each row logged. The rows
 * live in the caller's list, which grows with every accepted call and is the source of the file's
 * full content. Awake must have run first, because the run number it sets becomes part of each
 * file name.
 */
#include "analytics/CsvReadWrite.h"

#include <charconv>

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/SingleInstance.h"
#include "platform/TextFile.h"

namespace {
template <class T>
std::string ShortestText(T value) {
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}
}  // namespace

std::string CsvReadWrite::NumberText(double value) { return ShortestText(value); }

// Kept apart from the double version: 0.1f gives "0.1" here, but widened to double it would give
// "0.10000000149011612".
std::string CsvReadWrite::NumberText(float value) { return ShortestText(value); }

bool CsvReadWrite::IsTableName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

void CsvReadWrite::Awake() {
    if (!zt::BecomeSingleInstance(instance, this)) return;
    scene().DontDestroyOnLoad(&gameObject());
    TestNumber = zt::Preferences::HasKey(TEST_NUMBER) ? zt::Preferences::GetInt(TEST_NUMBER) + 1 : 1;
    if (TestNumber < 1) TestNumber = 1;  // a stored number that is not a run count starts the count again
    // Stored straight away, so a run that ends early still uses up its number.
    zt::Preferences::SetInt(TEST_NUMBER, TestNumber);
}

std::filesystem::path CsvReadWrite::getPath(const std::string& name) const {
    return zt::DataFolder::File(FilePrefix + name + ".csv");
}

bool CsvReadWrite::FileExists(const std::string& name) const { return zt::TextFile::Exists(getPath(name)); }

void CsvReadWrite::LogToFile(std::vector<Row>& TargetList, const std::string& name, float Time,
                             double CurrentConsumption, double NextUpgradeCost) {
    if (!IsTableName(name)) {
        zt::Log::Error("A table needs a name of letters, digits and \"_\": \"" + name + "\" is not written");
        return;
    }
    // Name "House01" in run 3 gives "House01_3", and getPath makes that
    // "ZentoriaCSVHouse01_3.csv".
    const std::string fileName = name + "_" + std::to_string(TestNumber);
    try {
        // The title and heading rows go into the list itself, because the file is replaced as a
        // whole and later calls must write them again.
        if (!FileExists(fileName)) {
            TargetList.push_back({"", fileName, ""});
            TargetList.push_back({"Time", "Production", "NextUpgradeCost"});
        }
        TargetList.push_back({NumberText(Time), NumberText(CurrentConsumption), NumberText(NextUpgradeCost)});
        std::string content;
        for (const Row& row : TargetList) content += row[0] + "," + row[1] + "," + row[2] + "\n";
        content += "\n";
        const auto file = getPath(fileName);
        zt::TextFile::WriteOverAnyFolder(file, "a table of the analytics", [&] { zt::TextFile::Replace(file, content, zt::Durability::Atomic); });
    } catch (const zt::FileError& e) {
        zt::Log::Warning(std::string("The table could not be written: ") + e.what());
    }
}
