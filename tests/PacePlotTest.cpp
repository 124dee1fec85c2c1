/*
 * Draws pace charts into PNG files in temporary folders, reads them back and judges them by
 * counting pixels. Made-up runs go straight to the plotter, while the last two tests go through
 * the simulate command and also check its output and refusals. A strategy is recognised by its
 * place in the list, since that index picks its colour. Picture sizes are checked before pixels
 * are counted, because a picture that failed to load is empty and would pass a test for zero
 * pixels. The code is compiled only when the frontend is built in.
 */
#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/Offscreen.h"
#include "frontend/PacePlot.h"
#include "tests/TempDataFolder.h"
#include "tests/ZentoriaCommand.h"

using frontend::PacePlot;

namespace {

// A run that earns and levels up steadily, with two milestones.
PaceTrace Steady(const std::string& strategy, double growth) {
    PaceTrace run;
    run.strategy = strategy;
    // Both ends are included, which gives 361 samples. The level is computed in whole numbers: t =
    // 10 gives 1 + 990 / 3600 = 1, and t = 3600 gives 1 + 99 = 100. The exponential makes the runs
    // differ widely: growth 0.004 ends near 1.8e9, growth 0.001 near 36,600.
    for (int t = 0; t <= 3600; t += 10)
        run.samples.push_back({double(t), 1000 * std::exp(growth * t), 300 + growth * 1e5 * t, 1 + t * 99 / 3600, 0});
    run.milestones = {{600, "region 1 full", 10, 2000, 1500, 0}, {900, "region 2 bought", 10, 500, 1500, 0}};
    return run;
}

// Stays 0 by 0 without pixels when the file could not be read, and Near then returns 0.
struct Picture {
    int width = 0, height = 0;
    // Rows follow one another from the top without padding, so the pixel at (x, y) has the index y
    // * width + x.
    std::vector<unsigned> pixels;  // 0xRRGGBB
    // Pixels near `rgb`, in the columns from `fromX` to the right edge.
    int Near(unsigned rgb, int fromX = 0) const {
        int count = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // The remainder is the column: in a picture 1600 wide, index 3190 is column 1590 of
            // row 1. A zero width never gets here, since there are then no pixels to loop over.
            if (static_cast<int>(i % static_cast<std::size_t>(width)) < fromX) continue;
            const unsigned p = pixels[i];
            // The channels become signed before the subtraction, as an unsigned difference below
            // zero would wrap round to a huge number.
            const int dr = int(p >> 16 & 0xff) - int(rgb >> 16 & 0xff), dg = int(p >> 8 & 0xff) - int(rgb >> 8 & 0xff),
                      db = int(p & 0xff) - int(rgb & 0xff);
            // Colours count as near when they are less than 40 apart, so slightly blended edges
            // are included. Off by 20 in each channel gives 1200, which is below 1600 and counts;
            // off by 24 gives 1728 and does not.
            if (dr * dr + dg * dg + db * db < 40 * 40) ++count;
        }
        return count;
    }
};

Picture Load(const std::filesystem::path& file) {
    Picture out;
    // Cairo returns a surface object even on failure, so the status has to be asked and the
    // surface is destroyed on both paths.
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        out.width = cairo_image_surface_get_width(s);
        out.height = cairo_image_surface_get_height(s);
        // The stride is in bytes and may exceed the width of the row, so it is added to the byte
        // pointer before the cast to 32-bit pixels. The mask then drops the top byte, which is not
        // part of the colour.
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                out.pixels.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xffffff);
    }
    cairo_surface_destroy(s);
    return out;
}

}  // namespace

TEST(PacePlot, AxisTicksAreRoundAndReadable) {
    struct Step {
        double span, step;
    };
    // These spans are cut into 12 steps, except 900 seconds, which gets 7.5 steps of two minutes.
    for (const Step& c : {Step{60, 5}, Step{900, 120}, Step{3600, 300}, Step{43200, 3600}, Step{86400 * 3, 21600}})
        EXPECT_EQ(PacePlot::TimeStep(c.span), c.step) << c.span;
    struct Time {
        double seconds;
        const char* text;
    };
    // A label has at most two units, and the rest is cut off, not rounded: 16767 seconds is 4h 39m
    // 27s and reads "4h 39m". A second unit of zero is left out, so 3605 seconds reads "1h".
    for (const Time& c : {Time{0, "0"}, Time{45, "45s"}, Time{90, "1m 30s"}, Time{600, "10m"}, Time{3600, "1h"},
                          Time{5400, "1h 30m"}, Time{3605, "1h"}, Time{16767, "4h 39m"}, Time{90000, "1d 1h"}})
        EXPECT_EQ(PacePlot::TimeLabel(c.seconds), c.text) << c.seconds;
    struct Amount {
        double value;
        const char* text;
    };
    // The suffixes end at Q for 1e15; 1e18 falls back to the exponent form.
    for (const Amount& c : {Amount{1, "1"}, Amount{100, "100"}, Amount{1e3, "1K"}, Amount{1e5, "100K"}, Amount{1e6, "1M"},
                            Amount{1e10, "10B"}, Amount{1e12, "1T"}, Amount{1e15, "1Q"}, Amount{1e18, "1e18"}})
        EXPECT_EQ(PacePlot::AmountLabel(c.value), c.text) << c.value;
}

// Each strategy's lines are drawn in its colour, in a picture of the asked size.
TEST(PacePlot, DrawsEveryStrategyInItsColourAtTheAskedSize) {
    TempDataFolder dir;
    const auto file = dir / "pace.png";
    PacePlot::Write({Steady("greedy", 0.004), Steady("idle", 0.001)}, 960, 540, file);
    const Picture picture = Load(file);
    EXPECT_EQ(picture.width, 960);
    EXPECT_EQ(picture.height, 540);
    EXPECT_GT(picture.Near(PacePlot::Colour(0)), 500);
    EXPECT_GT(picture.Near(PacePlot::Colour(1)), 500);
    // Only two runs were given, so the third colour must be absent. This also shows that the
    // counts above come from the lines and not from some fixed decoration.
    EXPECT_EQ(picture.Near(PacePlot::Colour(2)), 0);
    EXPECT_THROW(PacePlot::Write({Steady("greedy", 0.004)}, 320, 180, dir / "no such folder" / "pace.png"), std::runtime_error);
}

// Milestones crowded at the end of a run (a late region bought, its station, its fire) keep every label
// inside the chart: the labels take more rows rather than running past the right edge.
TEST(PacePlot, LabelsCrowdedAtTheEndStayInsideTheChart) {
    TempDataFolder dir;
    const auto file = dir / "pace.png";
    PaceTrace run = Steady("reckless", 0.002);
    // The two early milestones of Steady would have plenty of room, so only the crowded ones are
    // kept.
    run.milestones.clear();
    // The twelve milestones lie between 3500 and 3588 seconds, 8 seconds apart. Even if the whole
    // width of 1600 pixels stood for the 3600 seconds, that would be under 4 pixels between
    // neighbours, far too little for labels side by side.
    for (int i = 0; i < 12; ++i)
        run.milestones.push_back({3500.0 + 8 * i, "region " + std::to_string(i % 4 + 1) + " repaired", 60, 4000, 1500, 0});
    const int width = 1600;
    PacePlot::Write({run}, width, 900, file);
    const Picture picture = Load(file);
    ASSERT_EQ(picture.width, width);
    EXPECT_GT(picture.Near(PacePlot::Colour(0)), 500);
    // The chart's frame ends 36 pixels from the right edge; nothing of the strategy's colour lies past it.
    EXPECT_EQ(picture.Near(PacePlot::Colour(0), width - 30), 0);
}

// In a small chart of many strategies the line of what was played breaks in two instead of running
// past the right edge: no grey text lies in the right margin of the header.
TEST(PacePlot, TheHeaderOfASmallChartStaysInsideIt) {
    TempDataFolder dir;
    const auto file = dir / "pace.png";
    const int width = 640, height = 360;
    PacePlot::Write({Steady("greedy", 0.004), Steady("idle", 0.001), Steady("tapper", 0.003), Steady("reckless", 0.002)},
                    width, height, file);
    const Picture picture = Load(file);
    // The loop below indexes the pixels with the local width, so a picture that is missing or of
    // another width must end the test here.
    ASSERT_EQ(picture.width, width);
    int inMargin = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = width - 20; x < width; ++x) {
            const unsigned p = picture.pixels[static_cast<std::size_t>(y * width + x)];
            if (p != 0xffffff) ++inMargin;  // anything drawn on the white page
        }
    EXPECT_EQ(inMargin, 0);
}

TEST(PacePlot, SimulateDrawsEachStrategyOfTheCommaListInOneChart) {
    TempDataFolder dir;
    const auto file = dir / "pace.png";
    auto run = RunZentoria("simulate --seconds 240 --strategy greedy,idle --plot " + Quote(file.string()) +
                           " --plot-size 800x450");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("strategy greedy\n"), std::string::npos);
    EXPECT_NE(run.out.find("strategy idle\n"), std::string::npos);
    // Inspect gives no value when it cannot read the picture, hence the assertion before its
    // fields are used.
    auto summary = frontend::Offscreen::Inspect(file);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->width, 800);
    EXPECT_EQ(summary->height, 450);
    EXPECT_GT(summary->distinctColours, 40);  // a blank picture has one
    const Picture picture = Load(file);
    EXPECT_GT(picture.Near(PacePlot::Colour(0)), 300);
    EXPECT_GT(picture.Near(PacePlot::Colour(1)), 300);
}

TEST(PacePlot, SimulateRefusesWhatItCannotPlotOrShare) {
    TempDataFolder dir;
    const std::string png = Quote((dir / "pace.png").string());
    struct Case {
        std::string args, says;
    };
    // The trailing comma in "greedy," makes an empty second name, which the message quotes as "".
    // The size 639x360 is one pixel short of the smallest allowed. The last case names an existing
    // folder as the file to draw.
    for (const Case& c : {Case{"--strategy greedy,fast", "--strategy wants greedy"},
                          Case{"--strategy greedy,greedy", "names \"greedy\" twice"},
                          Case{"--strategy greedy, --seconds 5", "(not \"\")"},
                          Case{"--plot " + png, "--plot draws the autoplayer's run: give its length with --seconds"},
                          Case{"--seconds 5 --plot " + png + " --plot-size 0x10", "--plot-size wants WIDTHxHEIGHT, from 640x360 to 8192x8192"},
                          Case{"--seconds 5 --plot " + png + " --plot-size 639x360", "(not \"639x360\")"},
                          Case{"--seconds 5 --strategy greedy,idle --csv " + png, "--csv plays one strategy"},
                          Case{"--seconds 5 --plot " + Quote(dir.path().string()), "--plot"}}) {
        auto run = RunZentoria("--data-dir " + Quote(dir.path().string()) + " simulate " + c.args);
        EXPECT_NE(run.status, 0) << c.args;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << "\n" << run.err;
        // A refusal must leave standard output empty, so a caller never takes part of a run for a
        // result.
        EXPECT_EQ(run.out, "") << c.args;
    }
    // Checked once after the loop, because the cases share this path and none may have written to
    // it.
    EXPECT_FALSE(std::filesystem::exists(dir / "pace.png"));
}
#endif
