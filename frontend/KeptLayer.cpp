/*
 * Packs a picture row by row into runs and plain stretches, and unpacks it again. Keep calls
 * Encode twice for each row, first to measure and then to write, and notes in `_rows` where each
 * row's code starts. CopyInto decodes whole rows from there, while CopyRow leaves the walk to
 * VisitRow and just writes the pieces it is handed.
 */
#include "frontend/KeptLayer.h"

#include <algorithm>
#include <cstring>

namespace frontend {

namespace {
// How many pixels from `x` on have the colour of the one at `x`.
int RunAt(const std::uint32_t* row, int x, int width) {
    // Read without a check, so `x` must lie inside the row.
    const std::uint32_t c = row[x];
    int end = x + 1;
    while (end < width && row[end] == c) ++end;
    return end - x;
}
}  // namespace

// With a shortest run of 4, the row A A A A A B C C becomes a run word for 5, A, a length word of
// 3, B, C, C: 6 words for 8 pixels.
std::size_t KeptLayer::Encode(const std::uint32_t* row, int width, std::uint32_t* out) {
    std::size_t n = 0;
    auto put = [&](std::uint32_t word) {
        if (out) out[n] = word;
        ++n;
    };
    int x = 0;
    while (x < width) {
        // The pixels up to the next long run are kept as they are.
        const int from = x;
        // Steps over whole short runs, so `x` ends at the start of a long run, with `run` its
        // length, or at the end of the row.
        int run = 0;
        while (x < width && (run = RunAt(row, x, width)) < ShortestRun) x += run;
        if (x > from) {
            put(static_cast<std::uint32_t>(x - from));
            if (out) std::memcpy(out + n, row + from, static_cast<std::size_t>(x - from) * sizeof(std::uint32_t));
            n += static_cast<std::size_t>(x - from);
        }
        if (x < width) {
            put(RunBit | static_cast<std::uint32_t>(run));
            put(row[x]);
            x += run;
        }
    }
    return n;
}

void KeptLayer::Keep(const std::uint32_t* pixels, int width, int height, std::size_t pitch) {
    // The old picture's memory goes before the new is taken, so the two are not held together.
    Clear();
    auto rowAt = [&](int y) { return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(pixels) + pitch * static_cast<std::size_t>(y)); };
    // Measured first, so the memory taken is just what the code needs, without a growing vector's spare.
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(height) + 1, 0);
    // A running sum: rows of 6 and 2 words give the starts 0, 6 and 8.
    for (int y = 0; y < height; ++y) rows[static_cast<std::size_t>(y) + 1] = rows[static_cast<std::size_t>(y)] + static_cast<std::uint32_t>(Encode(rowAt(y), width, nullptr));
    _data.resize(rows.back());
    for (int y = 0; y < height; ++y) Encode(rowAt(y), width, _data.data() + rows[static_cast<std::size_t>(y)]);
    // Set after the code is written: if taking memory for `_data` throws, `_rows` is still empty
    // and so is the layer.
    _rows = std::move(rows);
    _w = width;
    _h = height;
}

// The target needs room for `_w` by `_h` pixels, which is not checked. With nothing kept `_h` is 0
// and nothing is written.
void KeptLayer::CopyInto(std::uint32_t* pixels, std::size_t pitch) const {
    for (int y = 0; y < _h; ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(pixels) + pitch * static_cast<std::size_t>(y));
        const std::uint32_t* code = _data.data() + _rows[static_cast<std::size_t>(y)];
        const std::uint32_t* end = _data.data() + _rows[static_cast<std::size_t>(y) + 1];
        while (code < end) {
            const std::uint32_t head = *code++, n = head & ~RunBit;
            if (head & RunBit) {
                std::fill_n(out, n, *code++);
            } else {
                std::memcpy(out, code, n * sizeof(std::uint32_t));
                code += n;
            }
            out += n;
        }
    }
}

// `out[0]` receives pixel `from`. For the 8-pixel row above, 3 to 7 arrives as a run of 2 at 0 and
// a stretch of 2 at 2, giving A A B C. `y` must be a row of the picture kept.
void KeptLayer::CopyRow(int y, int from, int to, std::uint32_t* out) const {
    VisitRow(
        y, from, to, [&](int at, int n, std::uint32_t colour) { std::fill_n(out + at, n, colour); },
        [&](int at, int n, const std::uint32_t* pixels) { std::memcpy(out + at, pixels, static_cast<std::size_t>(n) * sizeof(std::uint32_t)); });
}

void KeptLayer::Clear() {
    // Swapped with empty ones: clearing would keep their memory.
    std::vector<std::uint32_t>().swap(_data);
    // empty() goes by this list, so it has to be emptied too.
    std::vector<std::uint32_t>().swap(_rows);
    _w = _h = 0;
}

}  // namespace frontend
