#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

// Numbers each launch of the game and writes small comma-separated tables of its numbers into the data
// folder: one table per measured thing and launch, each row a time, a production and the next upgrade
// cost. It lives through scene loads, so a time jump is not counted as another run.
class CsvReadWrite : public zt::Component {
public:
    using Row = std::array<std::string, 3>;
    static constexpr const char* TEST_NUMBER = "TestNumber";
    static constexpr const char* FilePrefix = "ZentoriaCSV";

    std::vector<Row> House01CsvRowData;
    std::vector<Row> PowerPlantCsvRowData;
    static inline zt::Handle<CsvReadWrite> instance;
    int TestNumber = 0;

    // Adds a row to `TargetList` and writes the table `name` of this run anew with all its rows. A table
    // name is a fixed identifier (letters, digits, "_"): the cells are not quoted, so any other name is
    // refused with a logged error and nothing is written.
    void LogToFile(std::vector<Row>& TargetList, const std::string& name, float Time, double CurrentConsumption,
                   double NextUpgradeCost);
    bool FileExists(const std::string& name) const;
    // The table file "ZentoriaCSV<name>.csv" inside the data folder.
    std::filesystem::path getPath(const std::string& name) const;

    // The cells of a row: the shortest decimal text that reads back as the same number.
    static std::string NumberText(double value);
    static std::string NumberText(float value);
    static bool IsTableName(const std::string& name);

    void Awake() override;
};
