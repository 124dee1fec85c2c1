/*
 * Converts the save record to and from JSON and forces loaded values into range. Writing and
 * reading both walk ForEachField, so a field listed there needs no further code here as long as
 * Read handles its type. Clamp names its fields by hand, so a new field that needs a range has to
 * be added there as well. Reading does not clamp: the caller runs Clamp on the record afterwards.
 */
#include "core/Data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "platform/FloatText.h"
#include "platform/Log.h"

namespace {

[[noreturn]] void WrongType(const std::string& name, const char* expected) {
    throw std::invalid_argument("member \"" + name + "\" of the save record is not " + expected);
}

// Picks the conversion from the field's type at compile time; a field of an unsupported type stops
// the build at the static_assert. A throw part way through a list does no harm, because FromJson
// fills a local record that is then discarded.
template <class T>
void Read(const std::string& name, const nlohmann::json& v, T& field) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) WrongType(name, "true or false");
        field = v.get<bool>();
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
        if (!v.is_array()) WrongType(name, "a list of true or false");
        field.clear();
        for (auto& entry : v) {
            if (!entry.is_boolean()) WrongType(name, "a list of true or false");
            field.push_back(entry.get<bool>());
        }
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        if (!v.is_number()) WrongType(name, "a number");
        // Through a double: exact for every 32-bit value, and anything larger is cut anyway.
        double real = v.get<double>();
        // Clamps before the cast, since casting a double outside the 32-bit range is undefined.
        // 2.7 becomes 2, -2.7 becomes -2 and 3e9 becomes 2147483647; each differs from the number
        // read, so each logs the warning.
        double whole = std::trunc(std::clamp(real, double{std::numeric_limits<std::int32_t>::min()},
                                             double{std::numeric_limits<std::int32_t>::max()}));
        field = static_cast<std::int32_t>(whole);
        if (whole != real)
            zt::Log::Warning("Save record: \"" + name + "\" is not a whole 32-bit number; cut to " + std::to_string(field));
    } else {
        static_assert(std::is_floating_point_v<T>);
        // JSON has no NaN or infinity, and the library writes either as null. An infinite amount
        // of money therefore comes back as NaN, which Clamp turns into 0.
        if (v.is_null()) {
            field = std::numeric_limits<T>::quiet_NaN();
            return;
        }
        if (!v.is_number()) WrongType(name, "a number");
        field = static_cast<T>(v.get<double>());
    }
}

}  // namespace

nlohmann::ordered_json Data::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    ForEachField(*this, [&](const char* name, const auto& field) {
        using T = std::decay_t<decltype(field)>;
        // The library stores real numbers as doubles, so a float 0.1 that was simply widened would
        // be written as 0.10000000149011612.
        if constexpr (std::is_same_v<T, float>)
            out[name] = zt::ShortestDouble(field);
        else
            out[name] = field;
    });
    return out;
}

std::string Data::ToJsonText() const { return ToJson().dump(); }

Data Data::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("the save record is not a JSON object");
    Data d;
    ForEachField(d, [&](const char* name, auto& field) {
        // A member that is not found leaves the field at the default it got when the record was
        // constructed.
        auto it = json.find(name);
        if (it != json.end()) Read(name, *it, field);
    });
    return d;
}

Data Data::FromJsonText(std::string_view text) {
    nlohmann::json json;
    // Only the parsing is wrapped, so callers see one exception type for bad text, while the
    // errors of FromJson below pass through with their own messages.
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument(std::string("the save record is not valid JSON: ") + e.what());
    }
    return FromJson(json);
}

namespace {

// Keeps one clamp rule in one place and logs each change.
class Clamper {
public:
    template <class T>
    void Range(const char* name, T& value, T least, T most) {
        // NaN fails both comparisons, so it does not return here. The next line would then give it
        // the upper bound, which is why NaN is set to the lower one explicitly.
        if (value >= least && value <= most) return;
        T fixed = value < least ? least : most;
        if constexpr (std::is_floating_point_v<T>)
            if (std::isnan(value)) fixed = least;
        Warn(name, std::to_string(value), std::to_string(fixed));
        value = fixed;
    }
    void Money(const char* name, double& value) {
        // There is no upper limit; the finite test is needed because positive infinity would pass
        // the comparison with 0.
        if (std::isfinite(value) && value >= 0) return;
        Warn(name, std::to_string(value), "0");
        value = 0;
    }
    void Warn(const char* name, const std::string& was, const std::string& now) {
        zt::Log::Warning(std::string("Save record: \"") + name + "\" was " + was + ", set to " + now);
        ++changes;
    }
    int changes = 0;
};

}  // namespace

int Data::Clamp(std::size_t robbableCount, const Limits& limits) {
    Clamper c;
    c.Money("TotalSavedMoney", TotalSavedMoney);
    c.Money("RevivePanelsOpenMoney", RevivePanelsOpenMoney);
    // The lowest level is 1 but the field's default is 0, so a record without this member counts
    // as one change.
    c.Range("UpgradeLevelPowerPlant", UpgradeLevelPowerPlant, 1, limits.powerPlantMax);
    // The pairs hold pointers so that Range changes the record itself and not a copy.
    for (auto [name, level] : {std::pair{"UpgradeLevelCarStation01", &UpgradeLevelCarStation01},
                               {"UpgradeLevelCarStation02", &UpgradeLevelCarStation02},
                               {"UpgradeLevelCarStation03", &UpgradeLevelCarStation03},
                               {"UpgradeLevelCarStation04", &UpgradeLevelCarStation04}})
        c.Range(name, *level, 0, limits.carStationMax);
    c.Range("UpgradeLevelTrain", UpgradeLevelTrain, 0, limits.trainMax);
    // Unlike the other levels, these may be -1, so that value is kept and not raised to 0.
    for (auto [name, level] : {std::pair{"UpgradeLevelVoltammeter01", &UpgradeLevelVoltammeter01},
                               {"UpgradeLevelVoltammeter02", &UpgradeLevelVoltammeter02},
                               {"UpgradeLevelVoltammeter03", &UpgradeLevelVoltammeter03},
                               {"UpgradeLevelVoltammeter04", &UpgradeLevelVoltammeter04}})
        c.Range(name, *level, -1, limits.voltammeterMax);
    for (auto [name, fill] : {std::pair{"FillAmountCarStation01", &FillAmountCarStation01},
                              {"FillAmountCarStation02", &FillAmountCarStation02},
                              {"FillAmountCarStation03", &FillAmountCarStation03},
                              {"FillAmountCarStation04", &FillAmountCarStation04},
                              {"FillAmountTrain", &FillAmountTrain}})
        c.Range(name, *fill, 0.0f, 1.0f);
    if (SecurityUpgrades.size() != robbableCount) {
        c.Warn("SecurityUpgrades", std::to_string(SecurityUpgrades.size()) + " entries",
               std::to_string(robbableCount) + " entries");
        // Entries that fit keep their values and surplus ones are dropped from the end. However
        // many are added or removed, this counts as one change.
        SecurityUpgrades.resize(robbableCount, false);
    }
    c.Range("CurrentActiveRegion", CurrentActiveRegion, 0, 3);
    c.Range("OfflineModeEarningsUpgradeNumber", OfflineModeEarningsUpgradeNumber, 0, limits.offlineEarningsMax);
    c.Range("TimeTravelUpgradeNumber", TimeTravelUpgradeNumber, 0, limits.timeTravelMax);
    return c.changes;
}
