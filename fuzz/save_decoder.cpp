// Fuzzes the way from the bytes of a save file to a record the restore can replay: decoding, parsing
// and clamping. An input that starts with '{' is taken as the record's JSON text and first wrapped into
// a well-formed save line, so that the fuzzer also reaches the JSON reader behind the cipher.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "core/Data.h"
#include "core/SaveSystem.h"
#include "platform/Log.h"

namespace {

constexpr std::size_t RobbableBuildings = 12;

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool quiet = (zt::Log::SetEchoLevel(zt::LogType::Exception), true);
    (void)quiet;
    std::string_view input(reinterpret_cast<const char*>(bytes), size);
    std::string file(input);
    if (!input.empty() && input.front() == '{') {
        std::ostringstream line;
        SaveSystem::ConvertStringToBase64(line, file);
        file = line.str();
    }
    auto loaded = SaveSystem::Decode(file);
    if (!loaded) {
        Check(!loaded.reason.empty() && loaded.reason.find('\n') == std::string::npos);
        return 0;
    }
    Data d = *loaded.data;
    d.Clamp(RobbableBuildings);
    const Data::Limits limits;
    Check(d.UpgradeLevelPowerPlant >= 1 && d.UpgradeLevelPowerPlant <= limits.powerPlantMax);
    Check(d.CurrentActiveRegion >= 0 && d.CurrentActiveRegion <= 3);
    Check(d.SecurityUpgrades.size() == RobbableBuildings);
    Check(std::isfinite(d.TotalSavedMoney) && d.TotalSavedMoney >= 0);
    Check(d.FillAmountTrain >= 0 && d.FillAmountTrain <= 1);
    Check(d.Clamp(RobbableBuildings) == 0);  // a clamped record is in range
    Check(Data::FromJsonText(d.ToJsonText()) == d);  // and survives the next save unchanged
    return 0;
}
