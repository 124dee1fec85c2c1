#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "frontend/KeptLayer.h"
#include "frontend/Renderer.h"
#include "frontend/TextCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace frontend {

struct SpriteInfo;

// Draws frames with an SDL renderer, the window's or a software one over a picture in memory. The
// art is painted with cairo the first time a picture is needed at a size (in steps of a quarter, so
// a picture is never stretched by more than that) and kept; the least recently used paintings go when
// the cache outgrows its budget, and a change of pixel density simply asks for new sizes.
class SdlRenderer : public Renderer {
public:
    // `target` gives the picture a software renderer draws into, if it is one: lines are then drawn
    // straight into its pixels, which SDL's software triangles do far more slowly.
    explicit SdlRenderer(SDL_Renderer* renderer, std::function<SDL_Surface*()> target = {});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int width() const override;
    int height() const override;
    void Begin(zt::Color clear) override;
    void Sprite(const SpriteCmd& cmd) override;
    void Fill(zt::Rect box, zt::Color color) override;
    void Line(const LineCmd& cmd) override;
    void Label(const TextCmd& cmd) override;
    void End() override;
    // A software target keeps a copy of its pixels as the layer, in runs of one colour where it has them.
    bool CanKeepLayer() const override;
    void BeginLayer(zt::Color clear) override;
    void KeepLayer() override;
    bool BeginFromLayer() override;
    // Paints the pictures new to it that a software target would paint at their exact size, on a few
    // threads at once.
    void Foresee(const std::vector<const SpriteCmd*>& sprites) override;

    // Whether large pictures drawn at their size are kept in runs of one colour where that holds them
    // in a fraction of their memory. Either way each frame is the same to the pixel.
    bool packRuns = true;

    // Forgets every painting and text picture (after the pixel density changed).
    void Forget();
    // Bytes of pixels the paintings and the text lines kept between frames hold.
    std::size_t paintingBytes() const { return _bytes; }
    std::size_t textBytes() const { return _text.bytes(); }
    // Bytes the kept layer holds.
    std::size_t layerBytes() const { return _layer.bytes(); }
    // How many paintings were painted ahead of their frame (Foresee).
    std::size_t paintedAhead() const { return _paintedAhead; }
    // The size a picture is painted at for a box side of `pixels`.
    static int PaintSize(float pixels, int maxPixels);

    // The pixels a frame wrote, by kind: the clear of the whole picture, pixels copied or filled over
    // what was there, and pixels blended into it. The frame benchmark sets a bare fill and SDL's own
    // copies of the same counts beside a frame.
    struct PixelCounts {
        std::int64_t cleared = 0, opaque = 0, blended = 0;
    };
    // The counts of the last frame that was ended.
    const PixelCounts& LastFrameCounts() const { return _lastCounts; }
    // What the last frame would have counted drawn whole: for a frame started from the kept layer, the
    // layer's own counts with what was drawn over it.
    const PixelCounts& LastPictureCounts() const { return _lastPicture; }

private:
    struct Painting {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t used = 0;
        std::uint32_t middle = 0;  // the colour at its centre (ARGB): the flat middle of a framed picture
        std::vector<std::uint32_t> column, row;  // a framed picture's middle column and row
        // Pictures blended in by hand have no texture: their pixels with colours multiplied by alpha,
        // and per row the first and the end of the visible pixels.
        std::vector<std::uint32_t> pixels;
        std::vector<int> spans;
        // The same pixels in runs of one colour instead, for a large picture drawn at its size that
        // they hold in a fraction of the memory (a hill, a road, a building): `pixels` is then empty.
        KeptLayer packed;
        bool packs = true;      // whether packing pays, until it is found not to
        std::size_t bytes = 0;  // of pixels held
    };
    using Key = std::tuple<int, int, int, int, std::uint32_t, bool>;  // picture, look, size, tint, own
    // A painting of the picture, with `tint` (RGBA bytes) multiplied into its pixels.
    static constexpr std::uint32_t NoTint = 0xffffffffu;
    Painting* Paint(const std::string& name, const SpriteInfo* info, Look look, int w, int h, std::uint32_t tint = NoTint,
                    bool own = false);
    Painting* Keep(const Key& key, const SpriteInfo* info, Look look, std::uint32_t tint);
    // The painting Keep keeps, made without touching the renderer (so on any thread).
    static Painting PaintToKeep(const Key& key, const SpriteInfo* info, Look look, std::uint32_t tint, std::uint64_t frame);
    // Lets go of the paintings of a picture at sizes other than `key`'s that this frame has not drawn.
    void DropOtherSizes(const Key& key);
    // Whether the sprite's box, turned as it is, lies wholly off the picture being drawn.
    bool Outside(const SpriteCmd& cmd) const;
    static bool CanBlendInto(SDL_Surface* surface);
    // Keeps a painting in runs where that pays; gives a painting kept in runs its pixels back.
    void PackRuns(Painting& p);
    // What PackRuns does to the painting alone, without the renderer's count (so on any thread): true
    // when it was packed.
    static bool Packed(Painting& p, bool allowed);
    void UnpackRuns(Painting& p);
    void BlendInto(SDL_Surface* surface, Painting& p, int left, int top, bool flipX, zt::Color tint);
    // Blends a painting kept for blending in by hand (untinted) through the sprite's box, turn and
    // flips, sampled smoothly, with the sprite's tint.
    void BlendTransformed(SDL_Surface* surface, const Painting& p, const SpriteCmd& cmd);
    // Blends a colour (ARGB, not multiplied by its alpha) over a box of a software target by hand;
    // false when the target is not one.
    bool BlendFill(const SDL_Rect& r, std::uint32_t argb);
    void Gradient(const SpriteInfo& info, zt::Rect box, zt::Color tint);
    void Framed(const SpriteCmd& cmd, const SpriteInfo& info);
    void Radial(const SpriteCmd& cmd, Painting& p);
    void Pattern(const LineCmd& cmd);
    bool LineIntoPixels(const LineCmd& cmd);
    void Trim();
    // Adds the part of the box that lies on the picture to a count.
    void Count(std::int64_t& count, int x, int y, int w, int h) const;
    // Whether the picture holds its size: it was asked for at this size (and tint) in the previous
    // frame too, or not at all.
    // `held`, when given, is set to how many frames before this one asked for it one after another.
    bool Steady(const std::string& name, Look look, int w, int h, std::uint32_t tint, int* held = nullptr);
    // Pictures are known by a number within the renderer, so its caches never copy or compare names.
    int Id(const std::string& name);
    const SpriteInfo* Info(const std::string& name);

    SDL_Renderer* _renderer;
    std::function<SDL_Surface*()> _target;
    TextCache _text;
    std::map<Key, Painting> _paintings;
    std::map<Key, std::uint64_t> _asked;
    std::map<Key, std::uint64_t> _heldSince;  // the first frame of the frames in a row that asked for it
    // The frames in which each picture (and look) was last drawn, and the one before that.
    struct Sighting {
        std::uint64_t last = 0, before = 0;
        int keys = 0;  // sizes and tints asked for in the last frame
    };
    std::map<std::pair<int, int>, Sighting> _seen;
    // Notes that the picture is drawn (or kept in the layer) in this frame, at `keys` more sizes and tints.
    const Sighting& Sight(int id, int look, int keys);
    std::set<std::string> _unknownLogged;
    std::unordered_map<std::string, int> _ids;
    std::vector<const SpriteInfo*> _infos;
    // Rasterised cables: where their pixels fall in the target (stride: its row length) and their colours.
    struct Stamp {
        LineCmd line;
        int stride = 0;
        // Runs of neighbouring pixels in drawing order: where each starts in the target and how long it
        // is; their colours follow one another in `colour`.
        std::vector<std::uint32_t> start, length, colour;
        std::uint64_t used = 0;
    };
    std::unordered_map<std::uint64_t, Stamp> _stamps;
    std::unordered_map<std::uint64_t, std::uint64_t> _linesSeen;
    std::size_t _stampPixels = 0;
    std::size_t _bytes = 0;
    std::size_t _paintedAhead = 0;
    std::uint64_t _frame = 1;
    int _w = 0, _h = 0;  // the drawable size of the frame being drawn
    PixelCounts _counts, _lastCounts, _lastPicture;
    // The kept layer: its pixels, its size, the counts of drawing it, and the paintings it was drawn
    // from, which are kept as long as the layer is used.
    KeptLayer _layer;
    bool _hasLayer = false, _composing = false, _fromLayer = false;
    PixelCounts _layerCounts;
    std::vector<Key> _layerKeys, _layerAsked;
    std::vector<std::uint32_t> _sampled;  // a row of a turned or scaled picture, sampled before it is blended
    struct TapRows {
        std::vector<std::uint32_t> tl, tr, bl, br, wx, wy;
        void Fit(std::size_t n) {
            if (tl.size() >= n) return;
            for (auto* v : {&tl, &tr, &bl, &br, &wx, &wy}) v->resize(n);
        }
    } _taps;  // the neighbours of a row's sample points
};

}  // namespace frontend
