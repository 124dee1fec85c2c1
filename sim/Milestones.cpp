/*
 * Watches the running game by polling it and builds a timeline of progress, each row with the
 * money and income at that moment, along with hazard totals and the waits between purchases.
 * Observe compares the game's singletons with the flags remembered from the previous look, adds a
 * row through Add for what is new, then hands the same clock to ObserveHazards. Purchase times
 * arrive separately through Purchase. The summaries and the table read what has been gathered.
 * Times must not run backwards, and the wording of an event is also its key: TimeOf finds rows by
 * their text.
 */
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
#include "hazards/RegionVoltammeter.h"
#include "hazards/ReviveManager.h"
#include "hazards/SubPole.h"
#include "hazards/Voltammeter.h"
#include "ui/AbbrevationUtility.h"

std::string Milestones::Clock(double seconds) {
    // Worked in doubles: a run may be asked for more seconds than a whole number type holds.
    if (!std::isfinite(seconds)) return "--:--:--";
    if (seconds < 0) seconds = 0;
    const double whole = std::floor(seconds);
    const int minutes = static_cast<int>(std::fmod(std::floor(whole / 60), 60));
    const int rest = static_cast<int>(std::fmod(whole, 60));
    // Large enough for the hours of the biggest finite double, which run to just over 300 digits.
    // As an example, 3725.9 seconds becomes 3725 whole seconds, 2 minutes and 5 seconds over,
    // printed as 1:02:05.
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

// Reads the state at the moment of the call, so a row shows the figures after the change that
// caused it. A missing singleton leaves its column at 0.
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
        // While the remembered level is 0, reaching level 1 adds no row, but a game first seen at
        // level 5 gets one. Several levels gained between two looks give a single row, for the
        // last of them.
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
    // Growing keeps the flags already set and starts new ones at false, so a region already bought
    // at the first look is logged then.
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
    ObserveHazards(t);
}

void Milestones::ObserveHazards(double t) {
    auto* control = SubstationsControl::instance.get();
    const auto* revive = ReviveManager::instance.get();
    const auto* bank = Bank::instance.get();
    if (!control) return;
    const auto& regions = control->Substations;
    _onFire.resize(regions.size(), false);
    bool stuck = false;
    // Runs on across the regions, as the robbed flags form one flat list; they match their poles
    // only while regions and poles keep their order and number between looks.
    std::size_t pole = 0;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const Substation* s = regions[i];
        if (!s) continue;
        const std::string region = std::to_string(i + 1);
        // The first fire and repair of each region are rows of the table; all of them are counted.
        if (s->OnFire != _onFire[i]) {
            const std::string event = "region " + region + (s->OnFire ? " on fire" : " repaired");
            ++(s->OnFire ? _hazards.fires : _hazards.repairs);
            if (TimeOf(event) < 0) Add(t, event);
        }
        _onFire[i] = s->OnFire;
        for (const SubPole* p : s->subPoles) {
            if (_robbedPoles.size() <= pole) _robbedPoles.push_back(false);
            const bool robbing = p->CurrentThievesCount > 0;
            // Counts the change from no thief to some, so a second thief joining a robbed pole is
            // not another robbery.
            if (robbing && !_robbedPoles[pole])
                if (++_hazards.robberies == 1) Add(t, "first robbery, region " + region);
            _robbedPoles[pole++] = robbing;
        }
        // One such region is enough, but the income tested is the whole network's, so a fire while
        // other regions still earn does not count.
        if (s->OnFire && s->regionVoltammeter && s->regionVoltammeter->Voltammeter && bank &&
            control->TotalIncome <= 0 && bank->CurrentTotal() < s->regionVoltammeter->Voltammeter->RepairPrice() &&
            (!revive || revive->MoneyNeededToRevive <= 0))
            stuck = true;
    }
    // A revive is taken when the offer drops back to nothing.
    const double offer = revive ? revive->MoneyNeededToRevive : 0;
    if (_offered > 0 && offer <= 0)
        if (++_hazards.revives == 1) Add(t, "first revive taken");
    _offered = offer;
    // A stretch runs from the first look that found it to the last: stuck at 100, 101 and 102 and
    // free at 103 gives 2 seconds. A stretch seen in a single look adds 0.
    if (stuck && _stuckSince < 0) _stuckSince = t;
    if (!stuck) _stuckSince = -1;
    if (_stuckSince >= 0) _hazards.longestStuck = std::max(_hazards.longestStuck, t - _stuckSince);
    // Rates are turned into amounts by the time since the last look; the first look has none
    // before it and counts as one second. With 7 per second earned, 3 robbed and a step of 2,
    // robbed grows by 6 and earned by 20, a share of 30 %.
    const double step = _lastObserved < 0 ? 1 : t - _lastObserved;
    _lastObserved = t;
    for (const Substation* s : regions)
        if (s && s->InNetwork()) {
            _hazards.robbed += s->TotalRobbedAmount() * step;
            _hazards.earned += (s->CurrentIncome() + s->TotalRobbedAmount()) * step;
        }
}

std::string Milestones::HazardSummary() const {
    const Hazards& h = _hazards;
    char line[256];
    std::snprintf(line, sizeof line, "fires %d, repairs %d, revives %d, robberies %d (thieves took %.2f %% of the income); ",
                  h.fires, h.repairs, h.revives, h.robberies, h.earned > 0 ? 100 * h.robbed / h.earned : 0.0);
    // Stuck: a region burning, nothing earned, too little money for the repair and no revive offered.
    return line + (h.longestStuck > 0 ? "stuck without income for " + Clock(h.longestStuck) + " at the longest"
                                      : std::string("never stuck without income"));
}

void Milestones::Purchase(double t, const std::string&) { _purchases.push_back(t); }

// A negative limit means none. Purchases at 0, 30, 100 and 400 give 70 with a limit of 120, since
// the wait that crosses the limit is left out whole, and 300 without one. The neighbours are
// subtracted in the order they were recorded.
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
    // The -1 for a region not bought yet passes straight on as "no limit", so the whole run is
    // then measured.
    const double region4 = TimeOf("region 4 bought");
    return std::string("longest wait between purchases") + (region4 >= 0 ? " before region 4 was bought: " : ": ") +
           Clock(LongestWait(region4));
}

// Gives the earliest row with exactly this text, or -1; 0 is a valid time, so callers test the
// sign.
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
        // The widths must match the heading's. A longer event pushes its row's columns to the
        // right, and text beyond the buffer is cut off.
        std::snprintf(line, sizeof line, "%-10s  %-24s  %5d  %10s  %10s  %11s\n", Clock(e.gameSeconds).c_str(), e.event.c_str(),
                      e.level, AbbrevationUtility::AbbreviateNumber(e.money).c_str(),
                      AbbrevationUtility::AbbreviateNumber(e.incomePerSecond).c_str(),
                      AbbrevationUtility::AbbreviateNumber(e.buildingsPerSecond).c_str());
        out << line;
    }
}
