#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/TextCache.h"

namespace {

// A software renderer over a picture in memory, with a text cache drawing into it.
struct TextPicture {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 160, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    frontend::TextCache cache{sdl};

    ~TextPicture() {
        cache.Clear();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }

    std::vector<std::uint32_t> Draw(const frontend::TextCmd& cmd) {
        SDL_SetRenderDrawColor(sdl, 20, 40, 60, 255);
        SDL_RenderClear(sdl);
        cache.Draw(cmd);
        SDL_RenderFlush(sdl);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(surface->w) * surface->h);
        for (int y = 0; y < surface->h; ++y)
            std::memcpy(pixels.data() + static_cast<std::ptrdiff_t>(y) * surface->w,
                        static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                        static_cast<std::size_t>(surface->w) * 4);
        return pixels;
    }
};

frontend::TextCmd Text(std::string text, float size, bool bold, bool bestFit) {
    frontend::TextCmd cmd;
    cmd.text = std::move(text);
    cmd.box = {10, 10, 300, 140};
    cmd.size = size;
    cmd.bold = bold;
    cmd.bestFit = bestFit;
    cmd.color = {1, 0.9f, 0.3f, 0.8f};
    return cmd;
}

// The cache keeps one font per weight and sets it to each size it needs: text measured, wrapped and
// shrunk to fit after other sizes were drawn comes out exactly as from a cache that never drew
// another size, whatever the order.
TEST(FrontendTextCache, TextDrawnAfterOtherSizesIsTheSameToThePixel) {
    const std::vector<frontend::TextCmd> cases = {
        Text("Power plant 42", 23, false, false),
        Text("UPGRADE", 40, true, false),
        Text("Every region bought and every station upgraded: the network hums along", 18, false, false),
        Text("A long line of text that is shrunk until it fits its box, wrapped over lines", 64, true, true),
        Text("1.25e15 W", 14, true, false),
        Text("Region 2 is on fire!", 31, false, true),
    };
    std::vector<std::vector<std::uint32_t>> alone;
    for (const auto& cmd : cases) {
        TextPicture fresh;
        alone.push_back(fresh.Draw(cmd));
        std::size_t lit = 0;
        for (std::uint32_t px : alone.back()) lit += (px & 0xffffff) != 0x14283c;
        ASSERT_GT(lit, 50u) << cmd.text << ": no text drawn (are the DejaVu fonts installed?)";
    }
    TextPicture shared;
    for (std::size_t round = 0; round < 2; ++round)
        for (std::size_t k = 0; k < cases.size(); ++k) {
            const std::size_t i = round == 0 ? k : cases.size() - 1 - k;
            shared.cache.Clear();  // laid out and rasterised again, with the font at another size
            EXPECT_TRUE(shared.Draw(cases[i]) == alone[i]) << cases[i].text << " (round " << round << ")";
        }
}

}  // namespace
#endif
