#pragma once
#include <cstdio>
#include <string>

// A line on standard error that tells how far a long run has come, rewritten in place. It is written
// only to a terminal and only once the run has lasted a moment, so that short runs, pipes and log files
// see nothing of it.
class ProgressLine {
public:
    // `total`: game seconds the run will play.
    explicit ProgressLine(double total, std::FILE* out = stderr);
    ~ProgressLine() { Clear(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // `done` game seconds have been played; rewrites the line a few times a second at most.
    void Update(double done);
    // Removes the line, so what follows starts on a clean line.
    void Clear();

    // Wall seconds before the line first shows, and between two rewrites.
    static constexpr double ShowAfter = 1.0;
    static constexpr double Every = 0.2;

private:
    static double Now();

    double _total;
    std::FILE* _out;
    bool _terminal;
    bool _shown = false;
    double _start, _lastWrite = 0;
};
