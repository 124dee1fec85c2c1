#include "frontend/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace frontend {

namespace {
// Smaller text than this cannot be read on a phone; best fit stops shrinking there.
constexpr int SmallestSize = 8;
// Line pictures kept between frames, in bytes of pixels: the text on screen at 1080x1920 takes about
// 0.4 MB, up to 1 MB with the upgrade panel open (lines on screen are never let go, so a fuller screen
// only keeps what it shows); the lines of counting amounts and typed messages, new ones every frame
// while a panel is tapped, go first.
constexpr std::size_t Budget = 512u << 10;
// Layouts are tiny; a cap on their number keeps a counting text from piling them up.
constexpr std::size_t LayoutCap = 2000;
// A line picture not shown for this many frames (two seconds) is let go.
constexpr std::uint64_t UnusedFrames = 120;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : _renderer(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0) zt::Log::Error(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
}

TextCache::~TextCache() {
    Clear();
    for (SizedFont& f : _fonts)
        if (f.font) TTF_CloseFont(f.font);
}

void TextCache::Clear() {
    for (auto& [key, p] : _lines) SDL_DestroyTexture(p.texture);
    _lines.clear();
    _layouts.clear();
    _bytes = 0;
}

namespace {
// A font file read with pread where the font library asks; `at` is where it reads next.
struct FontSource {
    int fd;
    Sint64 size, at = 0;
};

FontSource& SourceOf(SDL_RWops* rw) { return *static_cast<FontSource*>(rw->hidden.unknown.data1); }

Sint64 SourceSize(SDL_RWops* rw) { return SourceOf(rw).size; }

Sint64 SourceSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    FontSource& s = SourceOf(rw);
    const Sint64 to = whence == RW_SEEK_SET ? offset : whence == RW_SEEK_CUR ? s.at + offset : s.size + offset;
    if (to < 0) return SDL_SetError("text: a seek before the start of the font file");
    return s.at = to;
}

size_t SourceRead(SDL_RWops* rw, void* out, size_t size, size_t count) {
    FontSource& s = SourceOf(rw);
    if (size == 0) return 0;
    const std::size_t want = size * count;
    std::size_t got = 0;
    while (got < want) {
        const ssize_t n = pread(s.fd, static_cast<char*>(out) + got, want - got, static_cast<off_t>(s.at) + static_cast<off_t>(got));
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    s.at += static_cast<Sint64>(got);
    return got / size;
}

size_t SourceWrite(SDL_RWops*, const void*, size_t, size_t) { return 0; }

int SourceClose(SDL_RWops* rw) {
    close(SourceOf(rw).fd);
    delete &SourceOf(rw);
    SDL_FreeRW(rw);
    return 0;
}

// The font file opened to be read; null when it cannot be.
SDL_RWops* OpenSource(const char* path) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    SDL_RWops* rw = fstat(fd, &st) == 0 ? SDL_AllocRW() : nullptr;
    if (!rw) {
        close(fd);
        return nullptr;
    }
    rw->size = SourceSize;
    rw->seek = SourceSeek;
    rw->read = SourceRead;
    rw->write = SourceWrite;
    rw->close = SourceClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = new FontSource{fd, static_cast<Sint64>(st.st_size)};
    return rw;
}
}  // namespace

TTF_Font* TextCache::Font(int size, bool bold) {
    SizedFont& sized = _fonts[bold ? 1 : 0];
    if (sized.font) {
        if (sized.size != size && TTF_SetFontSize(sized.font, size) != 0) return nullptr;
        sized.size = size;
        return sized.font;
    }
    // Opened by SDL when it cannot be opened here, which also says why it cannot be read.
    SDL_RWops* source = OpenSource(bold ? BoldFont : RegularFont);
    TTF_Font* font = source ? TTF_OpenFontRW(source, 1, size) : TTF_OpenFont(bold ? BoldFont : RegularFont, size);
    if (!font) {
        if (!_fontMissingLogged) zt::Log::Error(std::string("text: cannot open the DejaVu font: ") + TTF_GetError());
        _fontMissingLogged = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    sized = {font, size};
    return font;
}

TextCache::Layout TextCache::Wrap(const std::string& text, int size, bool bold, float maxWidth) {
    Layout out;
    out.size = size;
    TTF_Font* font = Font(size, bold);
    if (!font) return out;
    out.lineHeight = TTF_FontLineSkip(font);
    auto width = [&](const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return w;
    };
    // Each line's width is kept as it is measured, so no line is measured twice.
    auto keep = [&](std::string line, int measured) {
        out.widths.push_back(measured >= 0 ? measured : width(line));
        out.lines.push_back(std::move(line));
    };
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Most texts fit on their line whole: one measurement instead of one per word. (Spaces that
        // start a paragraph are dropped, as at the start of every wrapped line.)
        const int whole = paragraph.starts_with(' ') ? -1 : width(paragraph);
        if (whole >= 0 && static_cast<float>(whole) <= maxWidth) {
            keep(std::move(paragraph), whole);
        } else {
            std::string line;
            int lineWidth = -1;  // not measured yet
            std::size_t pos = 0;
            while (pos <= paragraph.size()) {
                std::size_t space = paragraph.find(' ', pos);
                std::string word = paragraph.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
                if (line.empty()) {
                    line = word;
                    lineWidth = -1;
                } else {
                    std::string candidate = line + " " + word;
                    const int w = width(candidate);
                    if (static_cast<float>(w) > maxWidth) {
                        keep(std::move(line), lineWidth);
                        line = word;
                        lineWidth = -1;
                    } else {
                        line = std::move(candidate);
                        lineWidth = w;
                    }
                }
                if (space == std::string::npos) break;
                pos = space + 1;
            }
            keep(std::move(line), lineWidth);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

const TextCache::Layout& TextCache::LayoutOf(const TextCmd& cmd) {
    const int size = std::max(1, static_cast<int>(std::lround(cmd.size)));
    auto key = std::make_tuple(cmd.text, size, static_cast<int>(cmd.box.w), static_cast<int>(cmd.box.h), cmd.bold, cmd.bestFit);
    if (auto it = _layouts.find(key); it != _layouts.end()) {
        it->second.used = _frame;
        return it->second;
    }
    Layout layout = Wrap(cmd.text, size, cmd.bold, cmd.box.w);
    if (cmd.bestFit) {
        auto fits = [&](const Layout& l) {
            if (static_cast<float>(l.lineHeight * static_cast<int>(l.lines.size())) > cmd.box.h + 1) return false;
            return std::all_of(l.widths.begin(), l.widths.end(), [&](int w) { return static_cast<float>(w) <= cmd.box.w + 1; });
        };
        int s = size;
        while (!fits(layout) && s > SmallestSize) {
            s = std::max(SmallestSize, std::min(s - 1, static_cast<int>(s * 0.92f)));
            layout = Wrap(cmd.text, s, cmd.bold, cmd.box.w);
        }
    }
    layout.used = _frame;
    return _layouts[key] = std::move(layout);
}

TextCache::LinePicture* TextCache::Picture(const std::string& line, int size, bool bold, std::uint32_t rgb) {
    auto key = std::make_tuple(line, size, bold, rgb);
    if (auto it = _lines.find(key); it != _lines.end()) {
        it->second.used = _frame;
        return &it->second;
    }
    TTF_Font* font = Font(size, bold);
    if (!font) return nullptr;
    // The colour is rendered in: SDL's software renderer copies untinted text several times faster.
    SDL_Color color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), color);
    if (!s) return nullptr;
    LinePicture p;
    p.texture = SDL_CreateTextureFromSurface(_renderer, s);
    p.w = s->w;
    p.h = s->h;
    SDL_FreeSurface(s);
    if (!p.texture) return nullptr;
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    p.used = _frame;
    _bytes += static_cast<std::size_t>(p.w) * p.h * 4;
    return &(_lines[key] = p);
}

std::int64_t TextCache::Draw(const TextCmd& cmd) {
    const Layout& layout = LayoutOf(cmd);
    if (layout.lines.empty() || layout.lineHeight <= 0) return 0;
    std::int64_t covered = 0;
    const float blockH = static_cast<float>(layout.lineHeight * static_cast<int>(layout.lines.size()));
    const int a = static_cast<int>(cmd.alignment);
    const int column = a % 3, row = a / 3;  // left/centre/right, upper/middle/lower
    float y = row == 0 ? cmd.box.y : row == 1 ? cmd.box.y + (cmd.box.h - blockH) / 2 : cmd.box.y + cmd.box.h - blockH;
    auto byte = [](float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.f, 1.f) * 255)); };
    for (std::size_t i = 0; i < layout.lines.size(); ++i, y += static_cast<float>(layout.lineHeight)) {
        if (layout.lines[i].empty()) continue;
        const std::uint32_t rgb = static_cast<std::uint32_t>(byte(cmd.color.r)) << 16 | static_cast<std::uint32_t>(byte(cmd.color.g)) << 8 | byte(cmd.color.b);
        LinePicture* p = Picture(layout.lines[i], layout.size, cmd.bold, rgb);
        if (!p) continue;
        float x = column == 0 ? cmd.box.x : column == 1 ? cmd.box.x + (cmd.box.w - static_cast<float>(p->w)) / 2 : cmd.box.x + cmd.box.w - static_cast<float>(p->w);
        SDL_SetTextureAlphaMod(p->texture, byte(cmd.color.a));
        // Whole pixels keep the glyphs as crisp as they were rasterised.
        SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), p->w, p->h};
        SDL_RenderCopy(_renderer, p->texture, nullptr, &dst);
        covered += static_cast<std::int64_t>(p->w) * p->h;
    }
    return covered;
}

void TextCache::Trim() {
    ++_frame;
    // Now and then, lines left unshown for a while go (a counting amount leaves one behind per second).
    if (_frame % UnusedFrames == 0)
        std::erase_if(_lines, [&](auto& kv) {
            if (kv.second.used + UnusedFrames > _frame) return false;
            _bytes -= static_cast<std::size_t>(kv.second.w) * kv.second.h * 4;
            SDL_DestroyTexture(kv.second.texture);
            return true;
        });
    if (_layouts.size() > LayoutCap) std::erase_if(_layouts, [&](const auto& kv) { return kv.second.used + 1 < _frame; });
    if (_bytes <= Budget) return;
    std::vector<std::pair<std::uint64_t, decltype(_lines)::iterator>> byAge;
    for (auto it = _lines.begin(); it != _lines.end(); ++it) byAge.emplace_back(it->second.used, it);
    std::sort(byAge.begin(), byAge.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [used, it] : byAge) {
        if (_bytes <= Budget * 3 / 4 || used + 1 >= _frame) break;
        _bytes -= static_cast<std::size_t>(it->second.w) * it->second.h * 4;
        SDL_DestroyTexture(it->second.texture);
        _lines.erase(it);
    }
}

}  // namespace frontend
