#pragma once
#include <string>
#include <vector>

#include "sim/Milestones.h"

// One autoplayed run as the pace chart draws it: money, the regions' income per second, what the car
// stations and the train earn per second (at their unboosted pace) and the plant's level at every second
// of game time, and the run's milestones.
class PaceTrace {
public:
    struct Sample {
        double gameSeconds;
        double money;
        double incomePerSecond;
        int level;
        double buildingsPerSecond;
    };

    std::string strategy;
    std::vector<Sample> samples;
    std::vector<Milestones::Entry> milestones;

    // Looks at the game once (after each second played).
    void Observe(double gameSeconds);
    double Duration() const { return samples.empty() ? 0 : samples.back().gameSeconds; }
};
