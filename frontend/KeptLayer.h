#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace frontend {

// A picture of 32-bit pixels kept to be copied back whole, held in about the memory its detail needs:
// each row as runs of one colour (the sky, the land and a building's walls are long runs of it) and
// the stretches between them pixel for pixel. Copied back, it is the picture it was to the bit.
class KeptLayer {
public:
    // Keeps a copy of the picture (`pitch` bytes from one row to the next), in place of the one kept.
    void Keep(const std::uint32_t* pixels, int width, int height, std::size_t pitch);
    // Writes the picture kept into one of its size.
    void CopyInto(std::uint32_t* pixels, std::size_t pitch) const;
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
    // Writes a row's code at `out` and returns its length in words; counts it only when `out` is null.
    static std::size_t Encode(const std::uint32_t* row, int width, std::uint32_t* out);

    // The rows one after another. Each is a list of pieces, each piece a word that gives its length in
    // pixels, with the top bit set for a run, then the run's colour or the piece's pixels.
    std::vector<std::uint32_t> _data;
    std::vector<std::uint32_t> _rows;  // where each row starts in `_data`, and one past the last
    int _w = 0, _h = 0;
};

}  // namespace frontend
