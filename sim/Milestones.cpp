#include "sim/Milestones.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "boost/CarStation.h"
#include "boost/Train.h"
#include "boost/TrainAnimationTriggers.h"
#include "core/Labratory.h"
#include "economy/Bank.h"
#include "economy/ElectricityManagement.h"
#include "economy/Substation.h"
#include "economy/SubstationsControl.h"
#include "ui/AbbrevationUtility.h"

std::string Milestones::Clock(double seconds) {
    // Worked in doubles: a run may be asked for more seconds than a whole number type holds.
    if (!std::isfinite(seconds)) return "--:--:--";
    if (seconds < 0) seconds = 0;
    const double whole = std::floor(seconds);
    const int minutes = static_cast<int>(std::fmod(std::floor(whole / 60), 60));
    const int rest = static_cast<int>(std::fmod(whole, 60));
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f:%02d:%02d", std::floor(whole / 3600), minutes, rest);
    return buf;
}

// A car station pays once per cycle; the train once per station, a cycle plus its journey.
double Milestones::BuildingsIncomePerSecond() {
    double perSecond = 0;
    auto* control = SubstationsControl::instance.get();
    if (control)
        for (Substation* s : control->Substations)
            if (s && s->CarStation && s->CarStation->Unlocked())
                perSecond += s->CarStation->CurrentIncome / (s->CarStation->BaseElectricityForCharge / s->CarStation->BaseExtraPerSecForCharge);
    if (const Train* train = Train::instance.get(); train && train->Unlocked()) {
        double stop = train->BaseElectricityForCharge / train->BaseExtraPerSecForCharge;
        if (const TrainAnimationTriggers* line = train->AnimationTriggers)
            stop += TrainAnimationTriggers::WaitBeforeLeaveSeconds + 2 * TrainAnimationTriggers::SlideSeconds + train->JourneyTime +
                    line->LeaveEnterAnimationSeconds;
        perSecond += train->CurrentIncome / stop;
    }
    return perSecond;
}

void Milestones::Add(double t, std::string event) {
    Bank* bank = Bank::instance.get();
    auto* plant = ElectricityManagement::instance.get();
    auto* control = SubstationsControl::instance.get();
    _entries.push_back({t, std::move(event), plant ? plant->CurrentUpgradeLevel : 0, bank ? bank->CurrentTotal() : 0,
                        control ? control->TotalIncome : 0, BuildingsIncomePerSecond()});
}

void Milestones::Observe(double t) {
    auto* plant = ElectricityManagement::instance.get();
    auto* control = SubstationsControl::instance.get();
    if (!plant || !control) return;
    if (plant->CurrentUpgradeLevel != _level) {
        bool first = _level == 0;
        _level = plant->CurrentUpgradeLevel;
        if (!first || _level > 1) Add(t, "power plant level " + std::to_string(_level));
    }
    if (auto* lab = Labratory::instance.get()) {
        if (lab->AvailableOfflineModeEarning && !_offlineEarnings) Add(t, "offline earnings invented");
        if (lab->AvailableTimeTravel && !_timeJump) Add(t, "time jump invented");
        _offlineEarnings = lab->AvailableOfflineModeEarning;
        _timeJump = lab->AvailableTimeTravel;
    }
    const auto& regions = control->Substations;
    _bought.resize(regions.size(), false);
    _full.resize(regions.size(), false);
    _stations.resize(regions.size(), false);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (!regions[i]) continue;
        if (regions[i]->Unlocked() && !_bought[i]) {
            _bought[i] = true;
            Add(t, "region " + std::to_string(i + 1) + " bought");
        }
        if (regions[i]->HasFullFunctionality && !_full[i]) {
            _full[i] = true;
            Add(t, "region " + std::to_string(i + 1) + " full");
        }
        if (regions[i]->CarStation && regions[i]->CarStation->Unlocked() && !_stations[i]) {
            _stations[i] = true;
            Add(t, "car station " + std::to_string(i + 1) + " bought");
        }
    }
    if (Train::instance && Train::instance->Unlocked() && !_train) {
        _train = true;
        Add(t, "train bought");
    }
}

void Milestones::Purchase(double t, const std::string&) { _purchases.push_back(t); }

double Milestones::LongestWait(double until) const {
    double longest = 0;
    for (std::size_t i = 1; i < _purchases.size(); ++i) {
        if (until >= 0 && _purchases[i] > until) break;
        longest = std::max(longest, _purchases[i] - _purchases[i - 1]);
    }
    return longest;
}

std::string Milestones::WaitSummary() const {
    if (_purchases.empty()) return "nothing was bought";
    if (_purchases.size() == 1) return "one purchase, so no wait between purchases";
    const double region4 = TimeOf("region 4 bought");
    return std::string("longest wait between purchases") + (region4 >= 0 ? " before region 4 was bought: " : ": ") +
           Clock(LongestWait(region4));
}

double Milestones::TimeOf(const std::string& event) const {
    for (const Entry& e : _entries)
        if (e.event == event) return e.gameSeconds;
    return -1;
}

void Milestones::PrintTable(std::ostream& out) const {
    char line[160];
    std::snprintf(line, sizeof line, "%-10s  %-24s  %5s  %10s  %10s  %11s\n", "game time", "milestone", "level", "money",
                  "income/s", "buildings/s");
    out << line;
    for (const Entry& e : _entries) {
        std::snprintf(line, sizeof line, "%-10s  %-24s  %5d  %10s  %10s  %11s\n", Clock(e.gameSeconds).c_str(), e.event.c_str(),
                      e.level, AbbrevationUtility::AbbreviateNumber(e.money).c_str(),
                      AbbrevationUtility::AbbreviateNumber(e.incomePerSecond).c_str(),
                      AbbrevationUtility::AbbreviateNumber(e.buildingsPerSecond).c_str());
        out << line;
    }
}
