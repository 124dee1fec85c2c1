/*
 * Stores pictures in a KeptLayer and compares what comes back, as a whole and stretch by stretch,
 * with the source pixels. Flat and Noise build the rows, joined with operator+, so that
 * single-colour runs fall just below, at and above ShortestRun and touch the rows' ends. Buffers
 * are filled beforehand with Padding, which reveals writes outside the asked pixels. A last test
 * bounds the memory held for a flat picture and for a detailed one.
 */
#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frontend/KeptLayer.h"

namespace {

using frontend::KeptLayer;
constexpr int Shortest = KeptLayer::ShortestRun;
constexpr std::uint32_t Padding = 0xdeadbeefu;

// A picture `width` wide made of the given rows, each `pitch` pixels apart, the rest padding.
struct Picture {
    int width, height, pitch;
    std::vector<std::uint32_t> pixels;
    // Needs at least one row, all as wide as the first, and a pitch no smaller than that width, or
    // the copies would run into the next row or past the end.
    Picture(const std::vector<std::vector<std::uint32_t>>& rows, int pitch)
        : width(static_cast<int>(rows.front().size())), height(static_cast<int>(rows.size())), pitch(pitch),
          pixels(static_cast<std::size_t>(pitch) * rows.size(), Padding) {
        for (std::size_t y = 0; y < rows.size(); ++y) std::copy(rows[y].begin(), rows[y].end(), pixels.begin() + static_cast<std::ptrdiff_t>(y * pitch));
    }
    // Keep and CopyInto take the distance between rows in bytes, while `pitch` counts pixels of
    // four bytes.
    std::size_t bytesPerRow() const { return static_cast<std::size_t>(pitch) * 4; }
};

// A row of `n` pixels of one colour.
std::vector<std::uint32_t> Flat(int n, std::uint32_t c) { return std::vector<std::uint32_t>(static_cast<std::size_t>(n), c); }
// `n` pixels that all differ from their neighbours.
std::vector<std::uint32_t> Noise(int n, std::uint32_t seed) {
    std::vector<std::uint32_t> row;
    // Neighbours differ by 40503 modulo 2^32, which is never 0, so no run longer than one pixel
    // arises; the seed shifts the whole row.
    for (int i = 0; i < n; ++i) row.push_back(seed * 2654435761u + static_cast<std::uint32_t>(i) * 40503u);
    return row;
}
std::vector<std::uint32_t> operator+(std::vector<std::uint32_t> a, const std::vector<std::uint32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(FrontendKeptLayer, GivesBackEveryPictureToTheBit) {
    // Wide enough for three full runs in a row: in the case with runs of Shortest and Shortest +
    // 1, the third still gets Shortest + 6 pixels.
    const int w = 3 * Shortest + 7;
    struct Case {
        const char* what;
        std::vector<std::vector<std::uint32_t>> rows;
    } cases[] = {
        {"one colour", {Flat(w, 0xff204060u), Flat(w, 0xff204060u)}},
        {"no two neighbours alike", {Noise(w, 1), Noise(w, 2)}},
        {"a run just too short between detail", {Noise(5, 3) + Flat(Shortest - 1, 7) + Noise(w - 5 - (Shortest - 1), 4)}},
        {"a run just long enough between detail", {Noise(5, 5) + Flat(Shortest, 7) + Noise(w - 5 - Shortest, 6)}},
        {"runs at both ends", {Flat(Shortest, 1) + Noise(w - 2 * Shortest, 7) + Flat(Shortest, 2)}},
        {"detail at both ends", {Noise(2, 8) + Flat(w - 4, 9) + Noise(2, 10)}},
        {"runs of one colour after another", {Flat(Shortest, 1) + Flat(Shortest + 1, 2) + Flat(w - 2 * Shortest - 1, 3)}},
        {"clear pixels and opaque ones", {Flat(w / 2, 0) + Flat(w - w / 2, 0xffffffffu)}},
        {"one pixel wide", {{5}, {5}, {6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With 0 the rows lie back to back; with 3 each is followed by padding that must be
        // skipped on reading and on writing.
        for (int spare : {0, 3}) {
            const Picture in(c.rows, static_cast<int>(c.rows.front().size()) + spare);
            KeptLayer layer;
            layer.Keep(in.pixels.data(), in.width, in.height, in.bytesPerRow());
            EXPECT_EQ(layer.width(), in.width);
            EXPECT_EQ(layer.height(), in.height);
            std::vector<std::uint32_t> out(in.pixels.size(), Padding);
            layer.CopyInto(out.data(), in.bytesPerRow());
            EXPECT_EQ(out, in.pixels) << "the pixels kept, and the padding past each row untouched";
        }
        // Every stretch of every row, whatever pieces it starts and ends in.
        const Picture in(c.rows, static_cast<int>(c.rows.front().size()));
        KeptLayer layer;
        layer.Keep(in.pixels.data(), in.width, in.height, in.bytesPerRow());
        // `to` is exclusive, so a row of 3 pixels gives 6 stretches. The number grows with the
        // square of the width, which is why the pictures stay narrow.
        for (int y = 0; y < in.height; ++y)
            for (int from = 0; from < in.width; ++from)
                for (int to = from + 1; to <= in.width; ++to) {
                    std::vector<std::uint32_t> out(static_cast<std::size_t>(to - from) + 1, Padding);
                    // The stretch lands at the start of `out`, not at offset `from`.
                    layer.CopyRow(y, from, to, out.data());
                    const auto row = in.pixels.begin() + static_cast<std::ptrdiff_t>(y) * in.pitch;
                    ASSERT_EQ(std::vector<std::uint32_t>(out.begin(), out.end() - 1), std::vector<std::uint32_t>(row + from, row + to))
                        << "row " << y << " from " << from << " to " << to;
                    ASSERT_EQ(out.back(), Padding) << "nothing written past the stretch";
                }
    }
}

TEST(FrontendKeptLayer, HoldsAFlatPictureInAFractionOfItsPixelsAndDetailInAboutThem) {
    const int w = 1080, h = 200;
    std::vector<std::vector<std::uint32_t>> sky, detail;
    for (int y = 0; y < h; ++y) {
        // Integer division gives rows 0 to 5 one colour and row 6 the next, so the picture changes
        // downwards while each row stays a single run.
        sky.push_back(Flat(w, 0xff80c0f0u + static_cast<std::uint32_t>(y / 6)));
        detail.push_back(Noise(w, static_cast<std::uint32_t>(y)));
    }
    const std::size_t pixelBytes = static_cast<std::size_t>(w) * h * 4;
    KeptLayer layer;
    // The temporary Picture lives until the end of the statement, so its pixels stay valid
    // throughout Keep.
    layer.Keep(Picture(sky, w).pixels.data(), w, h, static_cast<std::size_t>(w) * 4);
    // The pixels take 1080 * 200 * 4 = 864000 bytes, so the limit is 8640, about 43 bytes a row.
    EXPECT_LT(layer.bytes(), pixelBytes / 100);
    // Keeps into the same layer again: the new picture must replace the sky, not add to it.
    layer.Keep(Picture(detail, w).pixels.data(), w, h, static_cast<std::size_t>(w) * 4);
    // The allowance is 17280 bytes over the pixels, about 86 a row.
    EXPECT_LT(layer.bytes(), pixelBytes + pixelBytes / 50) << "a word a row more than its pixels, and the rows' places";
    layer.Clear();
    EXPECT_TRUE(layer.empty());
    EXPECT_EQ(layer.bytes(), 0u);
}

}  // namespace
#endif
