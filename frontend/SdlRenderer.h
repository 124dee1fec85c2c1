#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "frontend/Renderer.h"
#include "frontend/TextCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace frontend {

struct SpriteInfo;

// Draws frames with an SDL renderer, the window's or a software one over a picture in memory. The
// art is painted with cairo the first time a picture is needed at a size (in steps of a quarter, so
// a picture is never stretched by more than that) and kept; the least recently used paintings go when
// the cache outgrows its budget, and a change of pixel density simply asks for new sizes.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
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

    // Forgets every painting and text picture (after the pixel density changed).
    void Forget();
    std::size_t artBytes() const { return _bytes; }
    // The size a picture is painted at for a box side of `pixels`.
    static int PaintSize(float pixels, int maxPixels);

private:
    struct Painting {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t used = 0;
    };
    Painting* Paint(const std::string& name, const SpriteInfo* info, Look look, int w, int h);
    void Gradient(const SpriteInfo& info, zt::Rect box, zt::Color tint);
    void Framed(const SpriteCmd& cmd, const SpriteInfo& info);
    void Radial(const SpriteCmd& cmd, Painting& p);
    void Pattern(const LineCmd& cmd);
    void Trim();

    SDL_Renderer* _renderer;
    TextCache _text;
    std::map<std::tuple<std::string, int, int, int>, Painting> _paintings;
    std::set<std::string> _unknownLogged;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 1;
};

}  // namespace frontend
