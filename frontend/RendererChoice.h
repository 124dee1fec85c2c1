#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace frontend {

// Which of SDL's renderers the window draws with. A real graphics card draws the game for next to
// nothing and paces it by vsync; a GL driver that rasterises on the processor (llvmpipe, softpipe,
// swrast) is slower to start and heavier than SDL's own software renderer, which then wins.
class RendererChoice {
public:
    enum class Wish { Automatic, Software, Accelerated };
    enum class Kind { Software, Accelerated };

    // "software", "accelerated" or "auto"; nothing for any other text.
    static std::optional<Wish> Parse(std::string_view text);

    // Whether the GL driver named by its renderer string (GL_RENDERER) draws on the processor.
    static bool IsSoftwareRasterizer(std::string_view glRenderer);

    // Whether to try the accelerated renderer at all: not when software is asked for, nor (unless asked
    // for) on a machine without a graphics device, where only a software rasterizer could answer.
    static bool WorthTrying(Wish wish, bool graphicsDevice);

    // What was learnt by trying it: whether it opened (and why not), and its GL driver's name.
    struct Trial {
        bool opened = false;
        std::string failure;
        std::string glRenderer;
    };
    struct Decision {
        Kind kind = Kind::Software;
        std::string reason;  // for the log: "software renderer: the GL driver ... draws on the processor"
    };
    // The renderer to draw with; `trial` is empty when the accelerated one was not worth trying.
    static Decision Decide(Wish wish, bool graphicsDevice, const std::optional<Trial>& trial);

    // Whether this machine has a graphics device a GL driver could use (a DRM render node, or the
    // device of NVIDIA's own driver).
    static bool GraphicsDevicePresent();
};

}  // namespace frontend
