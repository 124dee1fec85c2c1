#pragma once
#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sim/PaceTrace.h"

namespace frontend {

// The chart of `zentoria simulate --plot`: money (log scale), income per second (log scale) and the
// power plant's level over game time, one line per autoplayed strategy in its own colour, each milestone
// marked on the lines and labelled above them.
class PacePlot {
public:
    // Paints the runs into a picture of width x height pixels and writes it as PNG; throws
    // std::runtime_error when the file cannot be written.
    static void Write(const std::vector<PaceTrace>& runs, int width, int height, const std::filesystem::path& file);
    static void Paint(cairo_t* cr, const std::vector<PaceTrace>& runs, int width, int height);

    // The colour of the n-th strategy's lines (0xRRGGBB).
    static unsigned Colour(std::size_t n);
    // Seconds between two ticks of a time axis that spans `seconds`: a round step, at most about a dozen ticks.
    static double TimeStep(double seconds);
    // A time tick: "0", "45s", "10m", "1h", "1h 30m", "2d".
    static std::string TimeLabel(double seconds);
    // A tick of a log axis in the game's letters: 1, 10, 100, 1K, 10K, ..., 1M, 1B, 1T, 1Q, then 1e18.
    static std::string AmountLabel(double value);
};

}  // namespace frontend
