#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Surface;
struct SDL_Renderer;

namespace frontend {

class SdlRenderer;
class SceneDrawer;

// A window that is never shown: SDL's software renderer drawing into a picture in memory, with the
// same drawing code as the window. Used for screenshots, benchmarks and tests.
class Offscreen {
public:
    Offscreen(int width, int height);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    // Sets the engine's screen to this picture's size (call before the frame's step).
    void UseAsScreen() const;
    // Draws the scene as it is now.
    void Draw();
    // Writes the picture as PNG; false (and logged) when it cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
    SdlRenderer& renderer() { return *_renderer; }
    SceneDrawer& drawer() { return *_drawer; }
    // The picture's pixels, row after row, as ARGB.
    std::vector<std::uint32_t> Pixels() const;
    int width() const;
    int height() const;

    // What a PNG file holds, for checks: its size and how varied its pixels are.
    struct Summary {
        int width = 0, height = 0;
        int distinctColours = 0;  // counted over a sample of the pixels
    };
    static std::optional<Summary> Inspect(const std::filesystem::path& file);

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdl = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    std::unique_ptr<SceneDrawer> _drawer;
};

}  // namespace frontend
