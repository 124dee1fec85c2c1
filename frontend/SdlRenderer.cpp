#include "frontend/SdlRenderer.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <set>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "frontend/Art.h"
#include "platform/Log.h"

namespace frontend {

namespace {

// Paintings kept between frames, in bytes of pixels: what a phone screen at high density shows (about
// 8 MB in the late game at 1080x1920) fits; the sizes a glide left behind go first.
constexpr std::size_t Budget = 10u << 20;
// Gradients are drawn as bands this many pixels high: the steps are far below what the eye can see.
constexpr int BandPixels = 6;
// Painted sizes grow in steps of this factor, so a painting is shrunk by at most this much.
constexpr float SizeStep = 1.25f;
// Pictures up to this many pixels a side are painted at their exact size once their size is steady.
constexpr int ExactPixels = 2048;
// More sizes and tints of one picture than this coming into view at once are a swarm (particles,
// flickering windows), painted at stepped sizes until they hold still.
constexpr int SwarmKeys = 8;
// The sizes asked for are remembered for a frame; past this many the stale ones are dropped.
constexpr std::size_t AskedCap = 4096;
// A painting not drawn for this many frames (two seconds) is let go.
constexpr std::uint64_t UnusedFrames = 120;
// Pixels of rasterised cables kept for blending in again: a screenful of cables several times over.
constexpr std::size_t StampBudget = 1u << 20;
// Pictures new to the renderer are painted ahead by this many threads beside the one drawing.
constexpr std::size_t ForeseeHelpers = 3;
// Paintings of this many pixels or more drawn at their size are kept in runs of one colour when that
// holds them in at most four fifths of their memory: the hills, the road and the buildings take a
// tenth to a fiftieth of it, and the puffs, smoke, clouds and glows of the effects lose their clear
// corners. A clear run is skipped as the painting is blended, so the frame costs no more; what has
// finer detail throughout keeps its pixels, the quickest to blend.
constexpr std::size_t PackedPixels = 1024;
constexpr std::size_t PackedPart = 4, PackedWhole = 5;
// Pieces of a packed painting's row shorter than this are blended pixel by pixel where they are met.
constexpr int ShortPiece = 16;
// Cables get round joints once they are thick enough for a gap to show at a bend.
constexpr float RoundJoinWidth = 3;
// A pattern along a line narrower than this would only speckle it.
constexpr float PatternWidth = 2;
// The pattern takes the line's colour, this much nearer to white, so it reads as a sheen of the cable.
constexpr float PatternLightness = 0.55f;
// How far towards white the sheen takes a cable drawn straight into the pixels.
constexpr float SheenStrength = PatternLightness + 0.3f;

Uint8 Byte(float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.f, 1.f) * 255)); }
SDL_Color ToSdl(zt::Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

std::uint32_t Pack(zt::Color c) {
    const SDL_Color t = ToSdl(c);
    return static_cast<std::uint32_t>(t.r) << 24 | static_cast<std::uint32_t>(t.g) << 16 | static_cast<std::uint32_t>(t.b) << 8 | t.a;
}

void Tint(SDL_Texture* t, zt::Color c) {
    SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(t, Byte(c.a));
}

zt::Color Mix(zt::Color a, zt::Color b, float t) { return zt::Mathf::Lerp(a, b, t); }

zt::Color FromHex(unsigned rgb, float alpha) { return zt::Color::Rgb(rgb, alpha); }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::function<SDL_Surface*()> target)
    : _renderer(renderer), _target(std::move(target)), _text(renderer) {}

SdlRenderer::~SdlRenderer() { Forget(); }

void SdlRenderer::Forget() {
    _hasLayer = false;
    _layer.Clear();
    _layerKeys.clear();
    _layerAsked.clear();
    for (auto& [key, p] : _paintings)
        if (p.texture) SDL_DestroyTexture(p.texture);
    _paintings.clear();
    _bytes = 0;
    _text.Clear();
}

int SdlRenderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

void SdlRenderer::Count(std::int64_t& count, int x, int y, int w, int h) const {
    const int x0 = std::max(0, x), y0 = std::max(0, y), x1 = std::min(_w, x + w), y1 = std::min(_h, y + h);
    if (x1 > x0 && y1 > y0) count += static_cast<std::int64_t>(x1 - x0) * (y1 - y0);
}

int SdlRenderer::PaintSize(float pixels, int maxPixels) {
    float size = 8;
    while (size < pixels && size < static_cast<float>(maxPixels)) size = std::ceil(size * SizeStep);
    return std::min(static_cast<int>(size), maxPixels);
}

void SdlRenderer::Begin(zt::Color clear) {
    SDL_GetRendererOutputSize(_renderer, &_w, &_h);
    _counts = {};
    _counts.cleared = static_cast<std::int64_t>(_w) * _h;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
    SDL_RenderClear(_renderer);
}

namespace {
// Paints the picture into w x h pixels at `pixels` (`stride` bytes a row, already clear), as cairo's
// colours multiplied by their alpha: straight into the memory that keeps the painting.
void PaintInto(void* pixels, int w, int h, int stride, const SpriteInfo* info, Look look) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, w, h, stride);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    if (info) Art::Paint(*info, cr, w, h, look);
    else Art::PaintMissing(cr, w, h);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}
}  // namespace

SdlRenderer::Painting* SdlRenderer::Paint(const std::string& name, const SpriteInfo* info, Look look, int w, int h, std::uint32_t tint,
                                          bool own) {
    const Key key{Id(name), static_cast<int>(look), w, h, tint, own};
    if (_composing) _layerKeys.push_back(key);
    if (auto it = _paintings.find(key); it != _paintings.end()) {
        it->second.used = _frame;
        return &it->second;
    }
    if (own) {
        // A picture painted at its exact size replaces its paintings at other sizes, unless they are
        // still on screen: the cache holds each picture about once.
        DropOtherSizes(key);
        return Keep(key, info, look, tint);
    }
    Painting p;
    p.w = w;
    p.h = h;
    // A software renderer's texture lends its own pixels to be painted in; any other gets them
    // copied in from a buffer that goes at once.
    const bool lend = static_cast<bool>(_target);
    p.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, lend ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
    if (!p.texture) return nullptr;
    void* pixels = nullptr;
    int stride = 0;
    std::vector<std::uint32_t> staging;
    const bool lent = lend && SDL_LockTexture(p.texture, nullptr, &pixels, &stride) == 0;
    if (lent) {
        std::memset(pixels, 0, static_cast<std::size_t>(stride) * h);
    } else {
        staging.assign(static_cast<std::size_t>(w) * h, 0);
        pixels = staging.data();
        stride = w * 4;
    }
    PaintInto(pixels, w, h, stride, info, look);
    // Cairo keeps colours multiplied by their alpha; SDL blends plain colours. A tint is multiplied in
    // on the way.
    auto* data = static_cast<unsigned char*>(pixels);
    const std::uint32_t tr = tint >> 24, tg = (tint >> 16) & 0xff, tb = (tint >> 8) & 0xff, ta = tint & 0xff;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t px = row[x], a = px >> 24;
            if (a == 0 || (a == 255 && tint == NoTint)) continue;
            auto un = [&](int shift, std::uint32_t t) {
                std::uint32_t c = std::min<std::uint32_t>(255, (((px >> shift) & 0xff) * 255 + a / 2) / a);
                return (c * t + 127) / 255 << shift;
            };
            row[x] = ((a * ta + 127) / 255 << 24) | un(16, tr) | un(8, tg) | un(0, tb);
        }
    }
    auto pixel = [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x]; };
    p.middle = pixel(w / 2, h / 2);
    if (info && info->framed) {
        for (int y = 0; y < h; ++y) p.column.push_back(pixel(w / 2, y));
        for (int x = 0; x < w; ++x) p.row.push_back(pixel(x, h / 2));
    }
    p.used = _frame;
    if (lent) SDL_UnlockTexture(p.texture);
    else SDL_UpdateTexture(p.texture, nullptr, pixels, stride);
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    p.bytes = static_cast<std::size_t>(w) * h * 4;
    _bytes += p.bytes;
    return &(_paintings[key] = std::move(p));
}

SdlRenderer::Painting* SdlRenderer::Keep(const Key& key, const SpriteInfo* info, Look look, std::uint32_t tint) {
    Painting p = PaintToKeep(key, info, look, tint, _frame);
    _bytes += p.bytes;
    return &(_paintings[key] = std::move(p));
}

bool SdlRenderer::Packed(Painting& p, bool allowed) {
    if (!p.packed.empty() || !p.packs || p.pixels.empty()) return false;
    p.packs = allowed && p.pixels.size() >= PackedPixels;
    if (!p.packs) return false;
    p.packed.Keep(p.pixels.data(), p.w, p.h, static_cast<std::size_t>(p.w) * 4);
    if (p.packed.bytes() * PackedWhole > p.pixels.size() * 4 * PackedPart) {
        p.packed.Clear();
        p.packs = false;
        return false;
    }
    std::vector<std::uint32_t>().swap(p.pixels);
    p.bytes = p.packed.bytes();
    return true;
}

void SdlRenderer::PackRuns(Painting& p) {
    const std::size_t plain = p.bytes;
    if (!Packed(p, packRuns)) return;
    _bytes -= plain;
    _bytes += p.bytes;
}

void SdlRenderer::UnpackRuns(Painting& p) {
    p.packs = false;  // it is wanted plain: sampled, or flipped
    if (p.packed.empty()) return;
    p.pixels.resize(static_cast<std::size_t>(p.w) * p.h);
    p.packed.CopyInto(p.pixels.data(), static_cast<std::size_t>(p.w) * 4);
    p.packed.Clear();
    _bytes -= p.bytes;
    p.bytes = p.pixels.size() * 4;
    _bytes += p.bytes;
}

SdlRenderer::Painting SdlRenderer::PaintToKeep(const Key& key, const SpriteInfo* info, Look look, std::uint32_t tint, std::uint64_t frame) {
    // Cairo's colours multiplied by their alpha are just what blending them in needs: the picture is
    // painted straight into the pixels kept, the tint multiplied in, and each row remembers where its
    // visible pixels start and end.
    Painting p;
    p.w = std::get<2>(key);
    p.h = std::get<3>(key);
    p.used = frame;
    const std::uint32_t tr = tint >> 24, tg = (tint >> 16) & 0xff, tb = (tint >> 8) & 0xff, ta = tint & 0xff;
    p.pixels.assign(static_cast<std::size_t>(p.w) * p.h, 0);
    p.spans.resize(static_cast<std::size_t>(p.h) * 2);
    PaintInto(p.pixels.data(), p.w, p.h, p.w * 4, info, look);
    for (int y = 0; y < p.h; ++y) {
        std::uint32_t* row = p.pixels.data() + static_cast<std::ptrdiff_t>(y) * p.w;
        if (tint != NoTint)
            for (int x = 0; x < p.w; ++x) {
                const std::uint32_t px = row[x];
                auto ch = [&](int shift, std::uint32_t t) { return ((px >> shift) & 0xff) * t * ta / (255 * 255) << shift; };
                row[x] = ((px >> 24) * ta / 255 << 24) | ch(16, tr) | ch(8, tg) | ch(0, tb);
            }
        // The visible pixels run from the first to the last that are not clear: only the clear edges
        // are looked at.
        int first = 0, last = p.w;
        while (first < p.w && (row[first] >> 24) == 0) ++first;
        while (last > first && (row[last - 1] >> 24) == 0) --last;
        if (first == p.w) last = 0;
        p.spans[2 * y] = first;
        p.spans[2 * y + 1] = last;
    }
    p.bytes = p.pixels.size() * 4;
    return p;
}

void SdlRenderer::Foresee(const std::vector<const SpriteCmd*>& sprites) {
    SDL_Surface* target = _target ? _target() : nullptr;
    if (!CanBlendInto(target)) return;
    SDL_GetRendererOutputSize(_renderer, &_w, &_h);  // the frame's size, as Begin finds it
    // What Sprite would paint at the exact size, as it decides for a picture not drawn before: every
    // size of it but those past the first few (a swarm, which is painted at stepped sizes instead).
    struct Job {
        Key key;
        const SpriteInfo* info;
        Look look;
        Painting painting;
        bool done = false;
        bool flipped = false;  // drawn mirrored too: kept plain, as Sprite keeps it
    };
    std::vector<Job> jobs;
    std::map<std::pair<int, int>, std::set<std::pair<std::pair<int, int>, std::uint32_t>>> sizes;
    for (const SpriteCmd* c : sprites) {
        const SpriteInfo* info = Info(c->name);
        if (!info || info->gradient || (info->framed && c->framed)) continue;
        const int ew = static_cast<int>(std::lround(c->dst.w)), eh = static_cast<int>(std::lround(c->dst.h));
        const bool whole = c->part == zt::Rect{0, 0, 1, 1} && c->radialFill >= 1;
        if (!whole || c->angle != 0 || ew <= 0 || eh <= 0 || ew > ExactPixels || eh > ExactPixels) continue;
        const int id = Id(c->name), look = static_cast<int>(c->look);
        if (_seen.contains({id, look})) continue;
        // Counted as Sprite counts them: a flipped picture is not blended by hand but asks for its size too.
        auto& asked = sizes[{id, look}];
        asked.insert({{ew, eh}, c->flipY ? Pack(c->tint) : NoTint});
        const Key key{id, look, ew, eh, NoTint, true};
        if (c->flipY || static_cast<int>(asked.size()) > SwarmKeys || Outside(*c) || _paintings.contains(key)) continue;
        auto job = std::find_if(jobs.begin(), jobs.end(), [&](const Job& j) { return j.key == key; });
        if (job == jobs.end()) job = jobs.insert(jobs.end(), {key, info, c->look, {}});
        job->flipped = job->flipped || c->flipX;
    }
    if (jobs.size() < 2) return;
    // The largest first, taken in turn by this thread and a few helpers.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        return std::get<2>(a.key) * std::get<3>(a.key) > std::get<2>(b.key) * std::get<3>(b.key);
    });
    std::atomic<std::size_t> next{0};
    const std::uint64_t frame = _frame;
    // Each is also kept in runs where that pays, as its first drawing would keep it.
    const bool packs = packRuns;
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            try {
                jobs[i].painting = PaintToKeep(jobs[i].key, jobs[i].info, jobs[i].look, NoTint, frame);
                if (!jobs[i].flipped) Packed(jobs[i].painting, packs);
                jobs[i].done = true;
            } catch (const std::bad_alloc&) {  // left to the frame, which says so
            }
        }
    };
    std::vector<std::thread> helpers;
    const std::size_t wanted = std::min<std::size_t>({ForeseeHelpers, jobs.size() - 1, std::max(1u, std::thread::hardware_concurrency()) - 1});
    for (std::size_t i = 0; i < wanted; ++i) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {  // no thread to spare: fewer hands
            break;
        }
    }
    work();
    for (std::thread& t : helpers) t.join();
    // Kept as Paint keeps them: each lets go of its picture's other sizes not drawn lately.
    for (Job& j : jobs) {
        if (!j.done) continue;
        DropOtherSizes(j.key);
        _bytes += j.painting.bytes;
        ++_paintedAhead;
        _paintings[j.key] = std::move(j.painting);
    }
}

void SdlRenderer::DropOtherSizes(const Key& key) {
    const auto [id, look, w, h, tint, own] = key;
    constexpr int Least = std::numeric_limits<int>::min();
    for (auto it = _paintings.lower_bound(Key{id, look, Least, Least, 0, false});
         it != _paintings.end() && std::get<0>(it->first) == id && std::get<1>(it->first) == look;) {
        // Paintings at stepped sizes are untinted (the tint is applied as they are drawn). One drawn in
        // the previous frame is still on screen too: particles of one picture take many sizes at once,
        // each of them again and again.
        const std::uint32_t other = std::get<4>(it->first);
        if ((other != tint && other != NoTint) || it->second.used + 1 >= _frame) {
            ++it;
            continue;
        }
        _bytes -= it->second.bytes;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = _paintings.erase(it);
    }
}

// The sheen of the "cable" pattern at a point of its repeat (0 to 1): a soft pulse in the middle.
float CableSheen(float u) {
    const float d = std::fabs(u - 0.5f) / 0.4f;
    return d >= 1 ? 0.f : (1 - d * d) * (1 - d * d);
}

// Source over destination, with the source's colours already multiplied by its alpha; the
// destination keeps its own alpha byte. A clear source leaves the destination as it was, to the bit.
inline std::uint32_t Over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t inv = 256 - (s >> 24);
    const std::uint32_t rb = (((d & 0xff00ffu) * inv) >> 8) & 0xff00ffu, g = (((d & 0xff00u) * inv) >> 8) & 0xff00u;
    return (d & 0xff000000u) | ((s & 0xffffffu) + rb + g);
}

// The blending loops are plain loops over rows, which the compiler turns into vector code; on x86-64
// it also makes a copy for processors with AVX2, chosen when the game starts.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define ZT_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define ZT_VECTOR_CLONES
#endif

// dst[k] = src[k] over dst[k].
ZT_VECTOR_CLONES void BlendRow(std::uint32_t* __restrict dst, const std::uint32_t* __restrict src, int n) {
    for (int k = 0; k < n; ++k) dst[k] = Over(src[k], dst[k]);
}

// One colour (multiplied by its alpha) over a row.
ZT_VECTOR_CLONES void FillRow(std::uint32_t* __restrict dst, std::uint32_t colour, int n) {
    for (int k = 0; k < n; ++k) dst[k] = Over(colour, dst[k]);
}

// The same with the source's alpha and colours scaled by 256ths (colours with the alpha multiplied in).
ZT_VECTOR_CLONES void BlendRowTinted(std::uint32_t* __restrict dst, const std::uint32_t* __restrict src, int n, std::uint32_t ma, std::uint32_t mr,
                                     std::uint32_t mg, std::uint32_t mb) {
    for (int k = 0; k < n; ++k) {
        const std::uint32_t px = src[k];
        const std::uint32_t t = ((px >> 24) * ma >> 8) << 24 | (((px >> 16) & 0xff) * mr >> 8) << 16 | (((px >> 8) & 0xff) * mg >> 8) << 8 |
                                ((px & 0xff) * mb >> 8);
        dst[k] = Over(t, dst[k]);
    }
}

// A tint as 256ths, the colours' with the alpha's multiplied in (as a painting's colours are).
struct Tint256 {
    explicit Tint256(zt::Color t) {
        auto part = [](float f) { return static_cast<std::uint32_t>(std::lround(std::clamp(f, 0.f, 1.f) * 256)); };
        tinted = !(t.r >= 1 && t.g >= 1 && t.b >= 1 && t.a >= 1);
        a = part(t.a), r = std::min(a, part(t.r * t.a)), g = std::min(a, part(t.g * t.a)), b = std::min(a, part(t.b * t.a));
    }
    // Blends a row of a painting in with the tint.
    void Blend(std::uint32_t* dst, const std::uint32_t* src, int n) const {
        if (tinted) BlendRowTinted(dst, src, n, a, r, g, b);
        else BlendRow(dst, src, n);
    }
    // A pixel of a painting with the tint.
    std::uint32_t Of(std::uint32_t px) const {
        if (!tinted) return px;
        return ((px >> 24) * a >> 8) << 24 | (((px >> 16) & 0xff) * r >> 8) << 16 | (((px >> 8) & 0xff) * g >> 8) << 8 | ((px & 0xff) * b >> 8);
    }
    // The same for a row of one colour of a painting: the tinted colour over each pixel.
    void Fill(std::uint32_t* dst, std::uint32_t px, int n) const { FillRow(dst, Of(px), n); }
    bool tinted;
    std::uint32_t a, r, g, b;
};

// Two pixels mixed, `w` of 256 parts of the second: two channels at a time in each half of a word.
inline std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t v = 256 - w;
    const std::uint32_t rb = (((a & 0xff00ffu) * v + (b & 0xff00ffu) * w) >> 8) & 0xff00ffu;
    const std::uint32_t ag = (((a >> 8) & 0xff00ffu) * v + ((b >> 8) & 0xff00ffu) * w) & 0xff00ff00u;
    return rb | ag;
}

// Each sample point mixed from its four neighbours (top left, top right, bottom left, bottom right)
// by its place between them.
ZT_VECTOR_CLONES void MixRow(std::uint32_t* __restrict out, const std::uint32_t* __restrict tl, const std::uint32_t* __restrict tr,
                             const std::uint32_t* __restrict bl, const std::uint32_t* __restrict br, const std::uint32_t* __restrict wx,
                             const std::uint32_t* __restrict wy, int n) {
    for (int k = 0; k < n; ++k) out[k] = Lerp(Lerp(tl[k], tr[k], wx[k]), Lerp(bl[k], br[k], wx[k]), wy[k]);
}

// Rasterises a cable: each pixel within its width (and a fading pixel beyond) gets the cable's colour,
// with its coverage, as a colour multiplied by its alpha.
template <class Plot>
void RasterLine(const LineCmd& cmd, int width, int height, Plot plot) {
    const float hw = cmd.width / 2, thin = std::min(1.f, cmd.width), outer = hw + 0.5f;
    const bool sheen = !cmd.pattern.empty() && cmd.patternLength >= 1 && cmd.width >= PatternWidth;
    const bool uniform = cmd.startColor == cmd.endColor;
    const float outer2 = outer * outer, perRepeat = sheen ? 1 / cmd.patternLength : 0;
    const zt::Color sheenTo = cmd.patternColor.a > 0 ? cmd.patternColor : zt::Color{1, 1, 1, 1};
    float s0 = 0, total = 0;
    for (std::size_t i = 1; i < cmd.points.size(); ++i) total += (cmd.points[i] - cmd.points[i - 1]).Length();
    total = std::max(total, 1e-3f);
    for (std::size_t i = 0; i + 1 < cmd.points.size(); ++i) {
        const zt::Vec2 a = cmd.points[i], b = cmd.points[i + 1], d = b - a;
        const float len = d.Length();
        if (len < 1e-4f) continue;
        const float invLen2 = 1 / (len * len);
        const zt::Color ca = Mix(cmd.startColor, cmd.endColor, s0 / total), cb = Mix(cmd.startColor, cmd.endColor, (s0 + len) / total);
        const float reach = hw + 1;
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
        const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)));
        const float left = std::min(a.x, b.x) - reach, right = std::max(a.x, b.x) + reach;
        for (int y = y0; y <= y1; ++y) {
            const float py = static_cast<float>(y) + 0.5f, dy = py - a.y;
            // The columns this row can touch: around where the segment crosses it, or all of them for a
            // nearly level segment.
            float xa = left, xb = right;
            if (std::fabs(d.y) > 1e-3f) {
                const float cx = a.x + d.x * (dy / d.y), spread = reach * len / std::fabs(d.y);
                xa = std::max(left, cx - spread);
                xb = std::min(right, cx + spread);
            }
            const int xEnd = std::min(width - 1, static_cast<int>(std::ceil(xb)));
            for (int x = std::max(0, static_cast<int>(std::floor(xa))); x <= xEnd; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - a.x;
                const float t = std::clamp((dx * d.x + dy * d.y) * invLen2, 0.f, 1.f);
                const float ex = dx - d.x * t, ey = dy - d.y * t, dist2 = ex * ex + ey * ey;
                if (dist2 >= outer2) continue;
                const float dist = std::sqrt(dist2);
                float r = ca.r, g = ca.g, bl = ca.b, al = ca.a;
                if (!uniform) {
                    r += (cb.r - ca.r) * t, g += (cb.g - ca.g) * t, bl += (cb.b - ca.b) * t, al += (cb.a - ca.a) * t;
                }
                if (sheen && dist < hw) {
                    const float u = (s0 + t * len) * perRepeat + cmd.patternPhase;
                    const float k = CableSheen(u - std::floor(u)) * std::min(1.f, hw - dist) * SheenStrength;
                    r += (sheenTo.r - r) * k, g += (sheenTo.g - g) * k, bl += (sheenTo.b - bl) * k;
                }
                const float cover = al * std::min(1.f, outer - dist) * thin * 255;
                const std::uint32_t alpha = static_cast<std::uint32_t>(cover + 0.5f);
                if (alpha == 0) continue;
                const std::uint32_t premul = alpha << 24 | static_cast<std::uint32_t>(r * cover) << 16 |
                                             static_cast<std::uint32_t>(g * cover) << 8 | static_cast<std::uint32_t>(bl * cover);
                plot(x, y, premul);
            }
        }
        s0 += len;
    }
}

bool SameLine(const LineCmd& a, const LineCmd& b) {
    return a.points == b.points && a.width == b.width && a.startColor == b.startColor && a.endColor == b.endColor &&
           a.pattern == b.pattern && a.patternLength == b.patternLength && a.patternPhase == b.patternPhase &&
           a.patternColor == b.patternColor;
}

std::uint64_t HashLine(const LineCmd& c) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](const void* data, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
    };
    mix(c.points.data(), c.points.size() * sizeof(zt::Vec2));
    mix(&c.width, sizeof c.width);
    mix(&c.startColor, sizeof c.startColor);
    mix(&c.endColor, sizeof c.endColor);
    mix(c.pattern.data(), c.pattern.size());
    mix(&c.patternLength, sizeof c.patternLength);
    mix(&c.patternPhase, sizeof c.patternPhase);
    mix(&c.patternColor, sizeof c.patternColor);
    return h;
}

bool SdlRenderer::CanBlendInto(SDL_Surface* s) {
    return s && s->format->BytesPerPixel == 4 && s->format->Rshift == 16 && s->format->Gshift == 8 && s->format->Bshift == 0;
}

void SdlRenderer::BlendInto(SDL_Surface* surface, Painting& p, int left, int top, bool flipX, zt::Color tint) {
    if (flipX) UnpackRuns(p);  // blended from its plain pixels: no large picture of the game is drawn flipped
    const Tint256 t(tint);
    SDL_RenderFlush(_renderer);  // what was drawn before must be in the pixels first
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    const int y0 = std::max(0, top), y1 = std::min(surface->h, top + p.h);
    for (int y = y0; y < y1; ++y) {
        const int sy = y - top;
        int from = p.spans[2 * sy], to = p.spans[2 * sy + 1];
        if (from >= to) continue;
        if (flipX) std::tie(from, to) = std::make_pair(p.w - to, p.w - from);
        const int x0 = std::max(0, left + from), x1 = std::min(surface->w, left + to);
        if (x1 > x0) _counts.blended += x1 - x0;
        auto* dst = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        if (x1 <= x0) continue;
        if (!p.packed.empty()) {
            // Piece by piece: a run of one colour is that colour over each pixel, and a clear run
            // leaves them as they are. Short pieces are blended on the spot, sparing the call.
            std::uint32_t* out = dst + x0;
            p.packed.VisitRow(
                sy, x0 - left, x1 - left,
                [&](int at, int n, std::uint32_t colour) {
                    if (!colour) return;
                    if (n >= ShortPiece) return t.Fill(out + at, colour, n);
                    const std::uint32_t c = t.Of(colour);
                    for (int k = at; k < at + n; ++k) out[k] = Over(c, out[k]);
                },
                [&](int at, int n, const std::uint32_t* src) {
                    if (n >= ShortPiece) return t.Blend(out + at, src, n);
                    for (int k = 0; k < n; ++k) out[at + k] = Over(t.Of(src[k]), out[at + k]);
                });
            continue;
        }
        const std::uint32_t* src = p.pixels.data() + static_cast<std::ptrdiff_t>(sy) * p.w;
        if (flipX) {
            if (_sampled.size() < static_cast<std::size_t>(x1 - x0)) _sampled.resize(static_cast<std::size_t>(x1 - x0));
            for (int x = x0; x < x1; ++x) _sampled[static_cast<std::size_t>(x - x0)] = src[p.w - 1 - (x - left)];
            t.Blend(dst + x0, _sampled.data(), x1 - x0);
        } else {
            t.Blend(dst + x0, src + (x0 - left), x1 - x0);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

namespace {

// The indices k of [from, to) at which lo < start + k * step < hi.
void Within(float start, float step, float lo, float hi, int& from, int& to) {
    if (std::fabs(step) < 1e-7f) {
        if (!(start > lo && start < hi)) to = from;
        return;
    }
    float a = (lo - start) / step, b = (hi - start) / step;
    if (a > b) std::swap(a, b);
    from = std::max(from, static_cast<int>(std::floor(a)) + 1);
    to = std::min(to, static_cast<int>(std::ceil(b)));
}

}  // namespace

void SdlRenderer::BlendTransformed(SDL_Surface* surface, const Painting& p, const SpriteCmd& cmd) {
    const zt::Rect& d = cmd.dst;
    if (d.w <= 0 || d.h <= 0 || p.w <= 0 || p.h <= 0) return;
    SDL_RenderFlush(_renderer);  // what was drawn before must be in the pixels first
    // The box turns about its centre: a screen point maps back to the box and on to the painting,
    // whose pixel centres lie at half steps.
    const float turn = cmd.angle * static_cast<float>(M_PI) / 180, c = std::cos(turn), sn = std::sin(turn);
    const float cx = d.x + cmd.centre.x * d.w, cy = d.y + cmd.centre.y * d.h;
    const float su = static_cast<float>(p.w) / d.w * (cmd.flipX ? -1.f : 1.f), sv = static_cast<float>(p.h) / d.h * (cmd.flipY ? -1.f : 1.f);
    const float u0 = cmd.flipX ? static_cast<float>(p.w) : 0.f, v0 = cmd.flipY ? static_cast<float>(p.h) : 0.f;
    auto uv = [&](float X, float Y, float& u, float& v) {
        const float lx = cx + (X - cx) * c + (Y - cy) * sn, ly = cy - (X - cx) * sn + (Y - cy) * c;
        u = (lx - d.x) * su + u0 - 0.5f;
        v = (ly - d.y) * sv + v0 - 0.5f;
    };
    const float dux = c * su, dvx = -sn * sv;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (auto [x, y] : {std::pair{d.x, d.y}, {d.x + d.w, d.y}, {d.x, d.y + d.h}, {d.x + d.w, d.y + d.h}}) {
        const float X = cx + (x - cx) * c - (y - cy) * sn, Y = cy + (x - cx) * sn + (y - cy) * c;
        minX = std::min(minX, X), maxX = std::max(maxX, X), minY = std::min(minY, Y), maxY = std::max(maxY, Y);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)) - 1), x1 = std::min(surface->w, static_cast<int>(std::ceil(maxX)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)) - 1), y1 = std::min(surface->h, static_cast<int>(std::ceil(maxY)) + 1);
    if (x0 >= x1 || y0 >= y1) return;
    const Tint256 tint(cmd.tint);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    const float W = static_cast<float>(p.w), H = static_cast<float>(p.h);
    const std::uint32_t* src = p.pixels.data();
    auto at = [&](int i, int j) -> std::uint32_t {
        return i < 0 || j < 0 || i >= p.w || j >= p.h ? 0u : src[static_cast<std::size_t>(j) * p.w + i];
    };
    // Painting coordinates step in 1/65536ths of a pixel along a row.
    constexpr float One = 65536;
    const auto du = static_cast<std::int32_t>(std::lround(dux * One)), dv = static_cast<std::int32_t>(std::lround(dvx * One));
    // Each row is sampled into a row of its own first, then tinted and blended in one plain loop
    // that the compiler turns into vector code.
    std::vector<std::uint32_t>& row = _sampled;
    if (row.size() < static_cast<std::size_t>(x1 - x0)) row.resize(static_cast<std::size_t>(x1 - x0));
    std::int64_t blended = 0;
    for (int y = y0; y < y1; ++y) {
        float u = 0, v = 0;
        uv(static_cast<float>(x0) + 0.5f, static_cast<float>(y) + 0.5f, u, v);
        // Only the columns whose point falls within a pixel of the painting; inside its last pixel
        // row and column the four neighbours are all there.
        int from = 0, to = x1 - x0;
        Within(u, dux, -1, W, from, to);
        Within(v, dvx, -1, H, from, to);
        if (dvx == 0 && from < to) {
            // A row that crosses the painting along its rows needs only its visible pixels.
            const int j = static_cast<int>(std::floor(v));
            int lo = p.w, hi = 0;
            for (int r : {j, j + 1})
                if (r >= 0 && r < p.h) lo = std::min(lo, p.spans[2 * r]), hi = std::max(hi, p.spans[2 * r + 1]);
            if (lo >= hi) continue;
            Within(u, dux, static_cast<float>(lo) - 1, static_cast<float>(hi), from, to);
        }
        if (from >= to) continue;
        int inFrom = from, inTo = to;
        Within(u, dux, 0.05f, W - 1.05f, inFrom, inTo);
        Within(v, dvx, 0.05f, H - 1.05f, inFrom, inTo);
        if (inFrom >= inTo) inFrom = inTo = to;
        auto* dst = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch) + x0;
        auto edge = [&](int k) {
            const float uk = u + dux * static_cast<float>(k), vk = v + dvx * static_cast<float>(k);
            const float fu = std::floor(uk), fv = std::floor(vk);
            const int i = static_cast<int>(fu), j = static_cast<int>(fv);
            const auto wx = static_cast<std::uint32_t>((uk - fu) * 256), wy = static_cast<std::uint32_t>((vk - fv) * 256);
            row[static_cast<std::size_t>(k)] = Lerp(Lerp(at(i, j), at(i + 1, j), wx), Lerp(at(i, j + 1), at(i + 1, j + 1), wx), wy);
        };
        for (int k = from; k < inFrom; ++k) edge(k);
        if (inFrom < inTo) {
            // Inside, the four neighbours are gathered first and mixed in a loop of its own.
            const int n = inTo - inFrom;
            _taps.Fit(static_cast<std::size_t>(n));
            auto U = static_cast<std::int32_t>(std::lround((u + dux * static_cast<float>(inFrom)) * One));
            auto V = static_cast<std::int32_t>(std::lround((v + dvx * static_cast<float>(inFrom)) * One));
            for (int k = 0; k < n; ++k, U += du, V += dv) {
                const std::uint32_t* q = src + static_cast<std::ptrdiff_t>(V >> 16) * p.w + (U >> 16);
                _taps.tl[k] = q[0], _taps.tr[k] = q[1], _taps.bl[k] = q[p.w], _taps.br[k] = q[p.w + 1];
                _taps.wx[k] = static_cast<std::uint32_t>(U >> 8) & 0xff, _taps.wy[k] = static_cast<std::uint32_t>(V >> 8) & 0xff;
            }
            MixRow(row.data() + inFrom, _taps.tl.data(), _taps.tr.data(), _taps.bl.data(), _taps.br.data(), _taps.wx.data(), _taps.wy.data(), n);
        }
        for (int k = std::max(inTo, from); k < to; ++k) edge(k);
        tint.Blend(dst + from, row.data() + from, to - from);
        blended += to - from;
    }
    _counts.blended += blended;
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

void SdlRenderer::Gradient(const SpriteInfo& info, zt::Rect box, zt::Color tint) {
    // Whole-pixel bands, so that neighbours neither overlap nor leave a gap.
    const int top = std::max(0, static_cast<int>(std::lround(box.y)));
    const int bottom = std::min(height(), static_cast<int>(std::lround(box.y + box.h)));
    const int left = std::max(0, static_cast<int>(std::lround(box.x)));
    const int right = std::min(width(), static_cast<int>(std::lround(box.x + box.w)));
    if (bottom <= top || right <= left) return;
    const zt::Color a = FromHex(info.top, info.alpha), b = FromHex(info.bottom, info.alpha);
    const float alpha = info.alpha * tint.a;
    SDL_SetRenderDrawBlendMode(_renderer, alpha < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    for (int y = top; y < bottom; y += BandPixels) {
        const int h = std::min(BandPixels, bottom - y);
        zt::Color c = Mix(a, b, (static_cast<float>(y) + h / 2.f - box.y) / box.h);
        SDL_SetRenderDrawColor(_renderer, Byte(c.r * tint.r), Byte(c.g * tint.g), Byte(c.b * tint.b), Byte(alpha));
        SDL_Rect band{left, y, right - left, h};
        SDL_RenderFillRect(_renderer, &band);
        Count(alpha < 1 ? _counts.blended : _counts.opaque, band.x, band.y, band.w, band.h);
    }
}

void SdlRenderer::Framed(const SpriteCmd& cmd, const SpriteInfo& info) {
    const float corner = std::max(1.f, info.corner * cmd.unit);
    const int k = std::max(2, static_cast<int>(std::ceil(corner)));
    const int size = 2 * k + 2;
    Painting* p = Paint(cmd.name, &info, cmd.look, size, size, Pack(cmd.tint));
    if (!p) return;
    Tint(p->texture, {1, 1, 1, 1});
    // On whole pixels the corners are copied as they were painted; the middle is one flat colour.
    const int x0 = static_cast<int>(std::lround(cmd.dst.x)), x3 = static_cast<int>(std::lround(cmd.dst.x + cmd.dst.w));
    const int y0 = static_cast<int>(std::lround(cmd.dst.y)), y3 = static_cast<int>(std::lround(cmd.dst.y + cmd.dst.h));
    const int c = std::min({k, (x3 - x0) / 2, (y3 - y0) / 2});
    const int sx[4] = {0, k, k + 2, size};
    const int dx[4] = {x0, x0 + c, x3 - c, x3};
    const int dy[4] = {y0, y0 + c, y3 - c, y3};
    // Framed pictures only vary across their edges: each edge is drawn as runs of flat colour taken
    // from the painting's middle row and column, and the middle as one fill.
    auto fill = [&](std::uint32_t m, SDL_Rect r) {
        const Uint8 a = static_cast<Uint8>(m >> 24);
        if (a == 0 || r.w <= 0 || r.h <= 0) return;
        if (a < 255 && BlendFill(r, m)) return;
        SDL_SetRenderDrawBlendMode(_renderer, a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, static_cast<Uint8>(m >> 16), static_cast<Uint8>(m >> 8), static_cast<Uint8>(m), a);
        SDL_RenderFillRect(_renderer, &r);
        Count(a < 255 ? _counts.blended : _counts.opaque, r.x, r.y, r.w, r.h);
    };
    // Lines i of an edge c pixels deep, read from painting lines `from` onwards (k deep).
    auto runs = [&](const std::vector<std::uint32_t>& colours, int from, auto place) {
        for (int i = 0; i < c;) {
            const std::uint32_t m = colours[from + i * k / c];
            int j = i + 1;
            while (j < c && colours[from + j * k / c] == m) ++j;
            place(m, i, j - i);
            i = j;
        }
    };
    const int midW = dx[2] - dx[1], midH = dy[2] - dy[1];
    runs(p->column, 0, [&](std::uint32_t m, int at, int n) { fill(m, {dx[1], y0 + at, midW, n}); });
    runs(p->column, k + 2, [&](std::uint32_t m, int at, int n) { fill(m, {dx[1], dy[2] + at, midW, n}); });
    runs(p->row, 0, [&](std::uint32_t m, int at, int n) { fill(m, {x0 + at, dy[1], n, midH}); });
    runs(p->row, k + 2, [&](std::uint32_t m, int at, int n) { fill(m, {dx[2] + at, dy[1], n, midH}); });
    fill(p->middle, {dx[1], dy[1], midW, midH});
    for (int row : {0, 2})
        for (int col : {0, 2}) {
            SDL_Rect src{sx[col], sx[row], sx[col + 1] - sx[col], sx[row + 1] - sx[row]};
            SDL_Rect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (dst.w <= 0 || dst.h <= 0) continue;
            SDL_RenderCopy(_renderer, p->texture, &src, &dst);
            Count(_counts.blended, dst.x, dst.y, dst.w, dst.h);
        }
}

void SdlRenderer::Radial(const SpriteCmd& cmd, Painting& p) {
    // A fan from the centre, clockwise from the top, reaching the edge of the box at each angle.
    const zt::Rect& d = cmd.dst;
    const SDL_Color color = ToSdl(cmd.tint);
    auto edge = [&](float angle) {
        float sx = std::sin(angle), sy = -std::cos(angle);
        float t = std::min(std::fabs(sx) > 1e-6f ? 0.5f / std::fabs(sx) : 1e9f, std::fabs(sy) > 1e-6f ? 0.5f / std::fabs(sy) : 1e9f);
        float u = 0.5f + sx * t, v = 0.5f + sy * t;
        return SDL_Vertex{{d.x + u * d.w, d.y + v * d.h}, color, {u, v}};
    };
    std::vector<SDL_Vertex> v;
    const float sweep = cmd.radialFill * 2 * static_cast<float>(M_PI);
    const int steps = std::max(1, static_cast<int>(std::ceil(cmd.radialFill * 48)));
    const SDL_Vertex centre{{d.x + d.w / 2, d.y + d.h / 2}, color, {0.5f, 0.5f}};
    for (int i = 0; i < steps; ++i) {
        v.push_back(centre);
        v.push_back(edge(sweep * i / steps));
        v.push_back(edge(sweep * (i + 1) / steps));
    }
    SDL_SetTextureColorMod(p.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(p.texture, 255);
    SDL_RenderGeometry(_renderer, p.texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
    std::int64_t box = 0;
    Count(box, static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w), static_cast<int>(d.h));
    _counts.blended += static_cast<std::int64_t>(static_cast<double>(box) * cmd.radialFill);
}

void SdlRenderer::Sprite(const SpriteCmd& cmd) {
    const SpriteInfo* info = Info(cmd.name);
    if (!info && _unknownLogged.insert(cmd.name).second) zt::Log::Warning("art: no picture named \"" + cmd.name + "\"");
    if (info && info->gradient) return Gradient(*info, cmd.dst, cmd.tint);
    if (info && info->framed && cmd.framed) return Framed(cmd, *info);
    const int maxPixels = info ? info->maxPixels : 64;
    // A picture that keeps its size from one frame to the next is painted at exactly that size and
    // copied pixel for pixel, which the software renderer does several times faster than a scaled copy.
    const int ew = static_cast<int>(std::lround(cmd.dst.w)), eh = static_cast<int>(std::lround(cmd.dst.h));
    const bool whole = cmd.part == zt::Rect{0, 0, 1, 1} && cmd.radialFill >= 1;
    // For SDL's copy the tint is painted in too (its fast copy works only on untinted pictures); a
    // software target blends the picture in by hand, several times faster than SDL's blit, with the
    // tint multiplied in as it goes, so a picture that fades keeps its painting.
    const std::uint32_t tint = Pack(cmd.tint);
    SDL_Surface* target = _target ? _target() : nullptr;
    const bool byHand = CanBlendInto(target) && !cmd.flipY;
    // A picture wholly off the picture drawn (a notification waiting below the screen, a building
    // beside the view) is neither painted nor drawn; the sizes it is asked at still count, so it comes
    // into view just as it would have.
    const bool outside = Outside(cmd);
    int held = 0;
    if (info && whole && cmd.angle == 0 && ew > 0 && eh > 0 && ew <= ExactPixels && eh <= ExactPixels &&
        Steady(cmd.name, cmd.look, ew, eh, byHand ? NoTint : tint, &held)) {
        if (outside) return;
        const int x = static_cast<int>(std::lround(cmd.dst.x)), y = static_cast<int>(std::lround(cmd.dst.y));
        // A picture that keeps changing size (smoke that swells, a puff that grows) is not painted at
        // each size it passes through: it is sampled from a stepped painting until it holds a size.
        const bool passing = held == 1 && !_composing && !_paintings.contains({Id(cmd.name), static_cast<int>(cmd.look), ew, eh, NoTint, true});
        if (byHand) {
            if (!passing) {
                if (Painting* p = Paint(cmd.name, info, cmd.look, ew, eh, NoTint, true)) {
                    if (!cmd.flipX) PackRuns(*p);
                    BlendInto(target, *p, x, y, cmd.flipX, cmd.tint);
                }
                return;
            }
        } else {
            if (Painting* p = Paint(cmd.name, info, cmd.look, ew, eh, tint)) {
                Tint(p->texture, {1, 1, 1, 1});
                SDL_Rect dst{x, y, ew, eh};
                int flip = (cmd.flipX ? SDL_FLIP_HORIZONTAL : 0) | (cmd.flipY ? SDL_FLIP_VERTICAL : 0);
                if (flip == 0) SDL_RenderCopy(_renderer, p->texture, nullptr, &dst);
                else SDL_RenderCopyEx(_renderer, p->texture, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
                Count(_counts.blended, dst.x, dst.y, dst.w, dst.h);
            }
            return;
        }
    }
    if (outside) return;
    const int pw = PaintSize(cmd.dst.w, maxPixels), ph = PaintSize(cmd.dst.h, maxPixels);
    // A picture that turns, changes size or fades is sampled into a software target by hand too, from
    // a painting of the nearest size step without the tint, which is multiplied in as it is blended.
    if (info && whole && CanBlendInto(target)) {
        if (Painting* p = Paint(cmd.name, info, cmd.look, pw, ph, NoTint, true)) {
            UnpackRuns(*p);  // kept packed for drawing at its size, which this one happens to be
            BlendTransformed(target, *p, cmd);
        }
        return;
    }
    Painting* p = Paint(cmd.name, info, cmd.look, pw, ph);
    if (!p) return;
    if (cmd.radialFill < 1) return Radial(cmd, *p);
    Tint(p->texture, cmd.tint);
    SDL_Rect src{static_cast<int>(cmd.part.x * p->w), static_cast<int>(cmd.part.y * p->h),
                 std::max(1, static_cast<int>(std::lround(cmd.part.w * p->w))), std::max(1, static_cast<int>(std::lround(cmd.part.h * p->h)))};
    SDL_FRect dst{cmd.dst.x, cmd.dst.y, cmd.dst.w, cmd.dst.h};
    SDL_FPoint centre{cmd.centre.x * cmd.dst.w, cmd.centre.y * cmd.dst.h};
    int flip = (cmd.flipX ? SDL_FLIP_HORIZONTAL : 0) | (cmd.flipY ? SDL_FLIP_VERTICAL : 0);
    if (cmd.angle == 0 && flip == 0)
        SDL_RenderCopyF(_renderer, p->texture, &src, &dst);
    else
        SDL_RenderCopyExF(_renderer, p->texture, &src, &dst, cmd.angle, &centre, static_cast<SDL_RendererFlip>(flip));
    Count(_counts.blended, static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h));
}

bool SdlRenderer::Outside(const SpriteCmd& cmd) const {
    const zt::Rect& d = cmd.dst;
    float x0 = d.x, y0 = d.y, x1 = d.x + d.w, y1 = d.y + d.h;
    if (cmd.angle != 0) {
        // Turned about its centre, the box stays within the circle through its farthest corner.
        const float cx = d.x + cmd.centre.x * d.w, cy = d.y + cmd.centre.y * d.h;
        const float fx = std::max(cmd.centre.x, 1 - cmd.centre.x) * d.w, fy = std::max(cmd.centre.y, 1 - cmd.centre.y) * d.h;
        const float r = std::sqrt(fx * fx + fy * fy);
        x0 = cx - r, y0 = cy - r, x1 = cx + r, y1 = cy + r;
    }
    // A pixel to spare on each side for rounding and smoothing.
    return x1 < -1 || y1 < -1 || x0 > static_cast<float>(_w) + 1 || y0 > static_cast<float>(_h) + 1;
}

bool SdlRenderer::BlendFill(const SDL_Rect& r, std::uint32_t argb) {
    SDL_Surface* surface = _target ? _target() : nullptr;
    if (!CanBlendInto(surface)) return false;
    const int x0 = std::max(0, r.x), y0 = std::max(0, r.y), x1 = std::min(surface->w, r.x + r.w), y1 = std::min(surface->h, r.y + r.h);
    if (x0 >= x1 || y0 >= y1) return true;
    SDL_RenderFlush(_renderer);  // what was drawn before must be in the pixels first
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const std::uint32_t a = argb >> 24;
    auto premultiply = [&](int shift) { return (((argb >> shift) & 0xff) * a + 127) / 255 << shift; };
    const std::uint32_t colour = a << 24 | premultiply(16) | premultiply(8) | premultiply(0);
    for (int y = y0; y < y1; ++y)
        FillRow(reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch) + x0, colour, x1 - x0);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    _counts.blended += static_cast<std::int64_t>(x1 - x0) * (y1 - y0);
    return true;
}

void SdlRenderer::Fill(zt::Rect box, zt::Color color) {
    SDL_SetRenderDrawBlendMode(_renderer, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    const int x0 = static_cast<int>(std::lround(box.x)), y0 = static_cast<int>(std::lround(box.y));
    SDL_Rect r{x0, y0, static_cast<int>(std::lround(box.x + box.w)) - x0, static_cast<int>(std::lround(box.y + box.h)) - y0};
    if (color.a < 1 && BlendFill(r, static_cast<std::uint32_t>(Byte(color.a)) << 24 | static_cast<std::uint32_t>(Byte(color.r)) << 16 |
                                        static_cast<std::uint32_t>(Byte(color.g)) << 8 | Byte(color.b)))
        return;
    SDL_RenderFillRect(_renderer, &r);
    Count(color.a < 1 ? _counts.blended : _counts.opaque, r.x, r.y, r.w, r.h);
}

bool SdlRenderer::LineIntoPixels(const LineCmd& cmd) {
    SDL_Surface* surface = _target ? _target() : nullptr;
    if (!CanBlendInto(surface)) return false;
    SDL_RenderFlush(_renderer);  // what was drawn before the line must be in the pixels first
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    const int stride = surface->pitch / 4;
    // A cable that stays put is rasterised once and then only blended in, pixel by pixel.
    const std::uint64_t hash = HashLine(cmd);
    auto it = _stamps.find(hash);
    if (it != _stamps.end() && (!SameLine(it->second.line, cmd) || it->second.stride != stride)) {
        _stampPixels -= it->second.colour.size();
        _stamps.erase(it);
        it = _stamps.end();
    }
    if (it == _stamps.end() && _stampPixels < StampBudget) {
        auto [seen, fresh] = _linesSeen.try_emplace(hash, _frame);
        const bool steady = !fresh && seen->second + 1 >= _frame;
        seen->second = _frame;
        if (steady) {
            Stamp st{cmd, stride, {}, {}, {}, _frame};
            RasterLine(cmd, surface->w, surface->h, [&](int x, int y, std::uint32_t c) {
                const auto at = static_cast<std::uint32_t>(y * stride + x);
                if (!st.start.empty() && st.start.back() + st.length.back() == at) ++st.length.back();
                else st.start.push_back(at), st.length.push_back(1);
                st.colour.push_back(c);
            });
            _stampPixels += st.colour.size();
            it = _stamps.emplace(hash, std::move(st)).first;
        }
    }
    if (it != _stamps.end()) {
        Stamp& st = it->second;
        st.used = _frame;
        const std::uint32_t* colour = st.colour.data();
        for (std::size_t r = 0; r < st.start.size(); colour += st.length[r], ++r)
            BlendRow(pixels + st.start[r], colour, static_cast<int>(st.length[r]));
        _counts.blended += static_cast<std::int64_t>(st.colour.size());
    } else {
        RasterLine(cmd, surface->w, surface->h, [&](int x, int y, std::uint32_t c) {
            pixels[y * stride + x] = Over(c, pixels[y * stride + x]);
            ++_counts.blended;
        });
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

void SdlRenderer::Line(const LineCmd& cmd) {
    if (LineIntoPixels(cmd)) return;
    const auto& pts = cmd.points;
    std::vector<float> along(pts.size(), 0);
    for (std::size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + (pts[i] - pts[i - 1]).Length();
    const float total = std::max(1e-3f, along.back());
    // A solid core and a one-pixel fringe on each side that fades out: smooth edges without multisampling.
    const float core = std::max(0.f, cmd.width / 2 - 0.5f), outer = cmd.width / 2 + 0.5f;
    const float thin = std::min(1.f, cmd.width);  // lines under a pixel wide are drawn fainter instead
    std::vector<SDL_Vertex> v;
    auto colorAt = [&](float s, float alpha) {
        zt::Color c = Mix(cmd.startColor, cmd.endColor, s / total);
        c.a *= alpha * thin;
        return ToSdl(c);
    };
    auto quad = [&](zt::Vec2 a0, zt::Vec2 a1, zt::Vec2 b1, zt::Vec2 b0, SDL_Color ca0, SDL_Color ca1, SDL_Color cb1, SDL_Color cb0) {
        SDL_Vertex q[4] = {{{a0.x, a0.y}, ca0, {0, 0}}, {{a1.x, a1.y}, ca1, {0, 0}}, {{b1.x, b1.y}, cb1, {0, 0}}, {{b0.x, b0.y}, cb0, {0, 0}}};
        for (int idx : {0, 1, 2, 0, 2, 3}) v.push_back(q[idx]);
    };
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        zt::Vec2 a = pts[i], b = pts[i + 1], dir = b - a;
        float len = dir.Length();
        if (len < 1e-4f) continue;
        zt::Vec2 n{-dir.y / len, dir.x / len};
        SDL_Color fa = colorAt(along[i], 1), fb = colorAt(along[i + 1], 1);
        SDL_Color ea = colorAt(along[i], 0), eb = colorAt(along[i + 1], 0);
        if (core > 0) quad(a + n * core, b + n * core, b - n * core, a - n * core, fa, fb, fb, fa);
        quad(a + n * outer, b + n * outer, b + n * core, a + n * core, ea, eb, fb, fa);
        quad(a - n * core, b - n * core, b - n * outer, a - n * outer, fa, fb, eb, ea);
        if (cmd.width >= RoundJoinWidth && i + 2 < pts.size()) {
            constexpr int Steps = 8;
            for (int k = 0; k < Steps; ++k) {
                float t0 = 2 * static_cast<float>(M_PI) * k / Steps, t1 = 2 * static_cast<float>(M_PI) * (k + 1) / Steps;
                v.push_back({{b.x, b.y}, fb, {0, 0}});
                v.push_back({{b.x + std::cos(t0) * core, b.y + std::sin(t0) * core}, fb, {0, 0}});
                v.push_back({{b.x + std::cos(t1) * core, b.y + std::sin(t1) * core}, fb, {0, 0}});
            }
        }
    }
    if (!v.empty()) SDL_RenderGeometry(_renderer, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
    _counts.blended += static_cast<std::int64_t>(total * (cmd.width + 1));  // about the pixels the quads cover
    if (!cmd.pattern.empty() && cmd.patternLength >= 1 && cmd.width >= PatternWidth) Pattern(cmd);
}

void SdlRenderer::Pattern(const LineCmd& cmd) {
    const SpriteInfo* info = Art::Find(cmd.pattern);
    if (!info || info->gradient) return;
    Painting* p = Paint(cmd.pattern, info, Look::Normal, PaintSize(cmd.patternLength, info->maxPixels), PaintSize(cmd.width * 1.2f, info->maxPixels));
    if (!p) return;
    SDL_SetTextureColorMod(p->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(p->texture, 255);
    const float L = cmd.patternLength, half = cmd.width * 0.6f;
    zt::Color towards = cmd.patternColor.a > 0 ? cmd.patternColor : zt::Color{1, 1, 1, 1};
    towards.a = std::max(cmd.startColor.a, cmd.endColor.a);
    const SDL_Color white = ToSdl(Mix(Mix(cmd.startColor, cmd.endColor, 0.5f), towards, PatternLightness));
    std::vector<SDL_Vertex> v;
    float s0 = 0;
    for (std::size_t i = 0; i + 1 < cmd.points.size(); ++i) {
        zt::Vec2 a = cmd.points[i], b = cmd.points[i + 1], dir = b - a;
        float len = dir.Length();
        if (len < 1e-4f) continue;
        zt::Vec2 u{dir.x / len, dir.y / len}, n{-u.y * half, u.x * half};
        const float s1 = s0 + len, shift = cmd.patternPhase * L;
        for (float t0 = std::floor((s0 + shift) / L) * L - shift; t0 < s1; t0 += L) {
            float from = std::max(t0, s0), to = std::min(t0 + L, s1);
            if (to <= from) continue;
            // SDL refuses the whole batch for a coordinate a rounding error past the edge.
            float u0 = std::clamp((from - t0) / L, 0.f, 1.f), u1 = std::clamp((to - t0) / L, 0.f, 1.f);
            zt::Vec2 pa = a + u * (from - s0), pb = a + u * (to - s0);
            SDL_Vertex q[4] = {{{pa.x + n.x, pa.y + n.y}, white, {u0, 0}}, {{pb.x + n.x, pb.y + n.y}, white, {u1, 0}},
                               {{pb.x - n.x, pb.y - n.y}, white, {u1, 1}}, {{pa.x - n.x, pa.y - n.y}, white, {u0, 1}}};
            for (int idx : {0, 1, 2, 0, 2, 3}) v.push_back(q[idx]);
        }
        s0 = s1;
    }
    if (!v.empty()) SDL_RenderGeometry(_renderer, p->texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

int SdlRenderer::Id(const std::string& name) {
    if (auto it = _ids.find(name); it != _ids.end()) return it->second;
    const int id = static_cast<int>(_ids.size());
    _ids.emplace(name, id);
    _infos.push_back(Art::Find(name));
    return id;
}

const SpriteInfo* SdlRenderer::Info(const std::string& name) { return _infos[static_cast<std::size_t>(Id(name))]; }

bool SdlRenderer::Steady(const std::string& name, Look look, int w, int h, std::uint32_t tint, int* held) {
    const int id = Id(name);
    const Key key{id, static_cast<int>(look), w, h, tint, false};
    auto [it, added] = _asked.try_emplace(key, _frame);
    // What goes into the kept layer has stayed put for a while: it is drawn as it is every frame.
    const bool same = _composing || (!added && it->second + 1 >= _frame);
    // The frames before this one that asked for it one after another.
    auto since = _heldSince.try_emplace(key, _frame).first;
    if (!same) since->second = _frame;
    if (held) *held = static_cast<int>(_frame - since->second);
    if (_composing) _layerAsked.push_back(key);
    const bool fresh = added || it->second != _frame;  // the first ask of this size and tint in the frame
    it->second = _frame;
    // A picture that has just come into view holds its size too (only one drawn otherwise, at another
    // size or with another tint, in the previous frame is on the move), unless it comes as a swarm of
    // sizes and tints, as particles do.
    const Sighting& seen = Sight(id, static_cast<int>(look), fresh ? 1 : 0);
    const bool justInView = seen.before == 0 || seen.before + 1 < _frame;  // frames count from 1
    return same || (justInView && seen.keys <= SwarmKeys);
}

const SdlRenderer::Sighting& SdlRenderer::Sight(int id, int look, int keys) {
    Sighting& seen = _seen[{id, look}];
    if (seen.last != _frame) {
        seen.before = seen.last;
        seen.last = _frame;
        seen.keys = 0;
    }
    seen.keys += keys;
    return seen;
}

void SdlRenderer::Label(const TextCmd& cmd) { _counts.blended += _text.Draw(cmd); }

bool SdlRenderer::CanKeepLayer() const {
    SDL_Surface* surface = _target ? _target() : nullptr;
    return surface && surface->format->BytesPerPixel == 4;
}

void SdlRenderer::BeginLayer(zt::Color clear) {
    Begin(clear);
    // The layer is drawn anew from its pictures: the old one goes first, so the two are never held at once.
    _hasLayer = false;
    _layer.Clear();
    _layerKeys.clear();
    _layerAsked.clear();
    _composing = CanKeepLayer();
}

void SdlRenderer::KeepLayer() {
    if (!_composing) return;
    _composing = false;
    SDL_Surface* surface = _target();
    SDL_RenderFlush(_renderer);  // the layer's pictures must be in the pixels first
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    _layer.Keep(static_cast<const std::uint32_t*>(surface->pixels), surface->w, surface->h, static_cast<std::size_t>(surface->pitch));
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    _layerCounts = _counts;
    for (auto* keys : {&_layerKeys, &_layerAsked}) {
        std::sort(keys->begin(), keys->end());
        keys->erase(std::unique(keys->begin(), keys->end()), keys->end());
    }
    _hasLayer = true;
}

bool SdlRenderer::BeginFromLayer() {
    SDL_Surface* surface = _hasLayer && _target ? _target() : nullptr;
    if (!surface || surface->w != _layer.width() || surface->h != _layer.height() || surface->format->BytesPerPixel != 4) return false;
    SDL_RenderFlush(_renderer);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    _layer.CopyInto(static_cast<std::uint32_t*>(surface->pixels), static_cast<std::size_t>(surface->pitch));
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    _w = surface->w;
    _h = surface->h;
    _counts = {};
    _counts.cleared = static_cast<std::int64_t>(_w) * _h;
    _fromLayer = true;
    // The paintings the layer was drawn from stay, to draw it again when it changes, and the sizes
    // its pictures were asked at count as asked again, as they would be had they been drawn now: a
    // picture that moves to one of them is drawn just as it would be without the layer.
    for (const Key& key : _layerKeys)
        if (auto it = _paintings.find(key); it != _paintings.end()) it->second.used = _frame;
    for (const Key& key : _layerAsked) {
        _asked[key] = _frame;
        Sight(std::get<0>(key), std::get<1>(key), 1);
    }
    return true;
}

void SdlRenderer::End() {
    _composing = false;
    _lastCounts = _counts;
    _lastPicture = _counts;
    if (_fromLayer) {
        _lastPicture.opaque += _layerCounts.opaque;
        _lastPicture.blended += _layerCounts.blended;
    }
    _fromLayer = false;
    Trim();
    std::erase_if(_stamps, [&](auto& kv) {
        if (kv.second.used + 1 >= _frame) return false;
        _stampPixels -= kv.second.colour.size();
        return true;
    });
    if (_linesSeen.size() > AskedCap) std::erase_if(_linesSeen, [&](const auto& kv) { return kv.second + 1 < _frame; });
    if (_asked.size() > AskedCap) std::erase_if(_asked, [&](const auto& kv) { return kv.second + 1 < _frame; });
    if (_heldSince.size() > _asked.size() + AskedCap) std::erase_if(_heldSince, [&](const auto& kv) { return !_asked.contains(kv.first); });
    if (_seen.size() > AskedCap) std::erase_if(_seen, [&](const auto& kv) { return kv.second.last + 1 < _frame; });
    _text.Trim();
    ++_frame;
}

void SdlRenderer::Trim() {
    // Now and then, paintings left unused for a while go, so the cache holds what the screen shows.
    if (_frame % UnusedFrames == 0)
        std::erase_if(_paintings, [&](auto& kv) {
            if (kv.second.used + UnusedFrames > _frame) return false;
            _bytes -= kv.second.bytes;
            if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
            return true;
        });
    if (_bytes <= Budget) return;
    std::vector<std::pair<std::uint64_t, decltype(_paintings)::iterator>> byAge;
    for (auto it = _paintings.begin(); it != _paintings.end(); ++it) byAge.emplace_back(it->second.used, it);
    std::sort(byAge.begin(), byAge.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [used, it] : byAge) {
        if (_bytes <= Budget * 3 / 4 || used >= _frame) break;
        _bytes -= it->second.bytes;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        _paintings.erase(it);
    }
}

}  // namespace frontend
