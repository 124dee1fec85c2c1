#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace frontend {

// A picture of 32-bit pixels kept to be copied back, whole or a row's stretch at a time, held in about
// the memory its detail needs:
// each row as runs of one colour (the sky, the land and a building's walls are long runs of it) and
// the stretches between them pixel for pixel. Copied back, it is the picture it was to the bit.
class KeptLayer {
public:
    // Keeps a copy of the picture (`pitch` bytes from one row to the next), in place of the one kept.
    void Keep(const std::uint32_t* pixels, int width, int height, std::size_t pitch);
    // Writes the picture kept into one of its size.
    void CopyInto(std::uint32_t* pixels, std::size_t pitch) const;
    // Writes pixels `from` to `to` (not included) of row `y` to `out`.
    void CopyRow(int y, int from, int to, std::uint32_t* out) const;
    // Goes through pixels `from` to `to` (not included) of row `y` piece by piece, in order: a run of
    // one colour as run(at, n, colour), pixels kept as they are as stretch(at, n, pixels), `at`
    // counted from `from`.
    template <class Run, class Stretch>
    void VisitRow(int y, int from, int to, Run run, Stretch stretch) const {
        const std::uint32_t* code = _data.data() + _rows[static_cast<std::size_t>(y)];
        const std::uint32_t* end = _data.data() + _rows[static_cast<std::size_t>(y) + 1];
        for (int x = 0; code < end && x < to;) {  // `x`: where the piece at `code` starts in the row
            const std::uint32_t head = *code++;
            const int n = static_cast<int>(head & ~RunBit);
            const int a = x > from ? x : from, b = x + n < to ? x + n : to;
            if (head & RunBit) {
                if (b > a) run(a - from, b - a, *code);
                ++code;
            } else {
                if (b > a) stretch(a - from, b - a, code + (a - x));
                code += n;
            }
            x += n;
        }
    }
    // Lets go of the picture kept and its memory.
    void Clear();

    bool empty() const { return _rows.empty(); }
    int width() const { return _w; }
    int height() const { return _h; }
    // Bytes the picture kept holds.
    std::size_t bytes() const { return (_data.capacity() + _rows.capacity()) * sizeof(std::uint32_t); }

    // Runs of one colour at least this long are kept as the colour and the length; shorter ones lie
    // among the pixels kept as they are.
    static constexpr int ShortestRun = 4;

private:
    static constexpr std::uint32_t RunBit = 0x80000000u;
    // Writes a row's code at `out` and returns its length in words; counts it only when `out` is null.
    static std::size_t Encode(const std::uint32_t* row, int width, std::uint32_t* out);

    // The rows one after another. Each is a list of pieces, each piece a word that gives its length in
    // pixels, with the top bit set for a run, then the run's colour or the piece's pixels.
    std::vector<std::uint32_t> _data;
    std::vector<std::uint32_t> _rows;  // where each row starts in `_data`, and one past the last
    int _w = 0, _h = 0;
};

}  // namespace frontend
