#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace frontend {

// Text drawn with the DejaVu fonts at the exact pixel size it is shown at, so it stays sharp at every
// scale. Line pictures and layouts are kept between frames; the least recently used go first when the
// cache outgrows its budget.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Draws the text; returns how many pixels its line pictures covered.
    std::int64_t Draw(const TextCmd& cmd);
    // Ends a frame: drops what has not been used lately if over budget.
    void Trim();
    void Clear();
    // Bytes of pixels the line pictures kept hold.
    std::size_t bytes() const { return _bytes; }

    // Where the fonts of the fonts-dejavu-core package live.
    static constexpr const char* RegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* BoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

private:
    struct Layout {
        int size = 0;
        std::vector<std::string> lines;
        std::vector<int> widths;
        int lineHeight = 0;
        std::uint64_t used = 0;
    };
    struct LinePicture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t used = 0;
    };
    // The weight's font, set to `size` pixels. One font is kept per weight and set to each size as
    // it is needed: a font opened per size holds its own copy of the font's tables and its own glyphs
    // (about 200 KB each, fourteen sizes in the late game). The font library copies what it reads of
    // the file into memory of its own, so the file is read where it asks, one system call a read,
    // rather than mapped: the glyphs it reads lie all over the file, and a mapping kept the pages
    // around every one of them resident (0.7 MiB of the two files in the late game at 1080x1920).
    TTF_Font* Font(int size, bool bold);
    const Layout& LayoutOf(const TextCmd& cmd);
    Layout Wrap(const std::string& text, int size, bool bold, float maxWidth);
    LinePicture* Picture(const std::string& line, int size, bool bold, std::uint32_t rgb);

    SDL_Renderer* _renderer;
    struct SizedFont {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    SizedFont _fonts[2];  // regular, bold
    std::map<std::tuple<std::string, int, int, int, bool, bool>, Layout> _layouts;
    std::map<std::tuple<std::string, int, bool, std::uint32_t>, LinePicture> _lines;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 1;
    bool _fontMissingLogged = false;
};

}  // namespace frontend
