#pragma once
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

// Watches a running game for the moments that show its pace: each power plant level, each region bought
// and full, each car station and the train bought, each laboratory invention offered, and the waits
// between purchases. Beside the houses' income per second it shows what the car stations and the train
// earn per second at their unboosted pace.
class Milestones {
public:
    struct Entry {
        double gameSeconds;
        std::string event;
        int level;
        double money;
        double incomePerSecond;
        double buildingsPerSecond;
    };

    // Looks at the game once; call it after every frame or every second.
    void Observe(double gameSeconds);
    // A purchase the player made (the waits between purchases are measured from these).
    void Purchase(double gameSeconds, const std::string& what);

    const std::vector<Entry>& entries() const { return _entries; }
    // The longest time between two purchases, up to `until` (a negative value: the whole run).
    double LongestWait(double until = -1) const;
    // When the event was first recorded, or a negative value.
    double TimeOf(const std::string& event) const;

    std::size_t purchaseCount() const { return _purchases.size(); }
    // The line under the table: the longest wait between purchases (before region 4 was bought, once
    // it was), or that there was no purchase, or only one, to measure a wait between.
    std::string WaitSummary() const;
    // The hazards of the run in one line: fires, repairs, revives, robberies, the share of the income
    // that thieves took, and the longest time the game stood stuck (a region burning, nothing earned,
    // too little money for the repair and no revive on offer).
    std::string HazardSummary() const;

    struct Hazards {
        int fires = 0, repairs = 0, revives = 0, robberies = 0;
        double robbed = 0, earned = 0;  // income per second summed over the observed seconds
        double longestStuck = 0;
    };
    const Hazards& hazards() const { return _hazards; }

    void PrintTable(std::ostream& out) const;
    static std::string Clock(double seconds);
    // What the bought car stations and the train earn per second without boost.
    static double BuildingsIncomePerSecond();

private:
    void Add(double t, std::string event);
    int _level = 0;
    std::vector<bool> _bought, _full, _stations;
    bool _train = false;
    bool _offlineEarnings = false, _timeJump = false;  // the laboratory's inventions
    std::vector<double> _purchases;
    void ObserveHazards(double gameSeconds);
    Hazards _hazards;
    std::vector<bool> _onFire, _robbedPoles;
    double _lastObserved = -1, _stuckSince = -1, _offered = 0;
    std::vector<Entry> _entries;
};
