/*
 * Chooses the renderer in two steps, with a trial by the caller in between. WorthTrying says
 * whether to open the accelerated renderer, then Decide turns the wish and the trial's outcome
 * into a kind and a log reason. Nothing is stored between calls, so the caller carries the wish,
 * device flag and trial along.
 */
#include "frontend/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace frontend {

namespace {
std::string Lower(std::string_view text) {
    std::string out(text);
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Names the GL drivers that draw on the processor give as their renderer.
constexpr std::string_view ProcessorRasterizers[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                                     "swiftshader", "software renderer", "basic render driver"};
}  // namespace

std::optional<RendererChoice::Wish> RendererChoice::Parse(std::string_view text) {
    if (text == "auto") return Wish::Automatic;
    if (text == "software") return Wish::Software;
    if (text == "accelerated") return Wish::Accelerated;
    return std::nullopt;
}

bool RendererChoice::IsSoftwareRasterizer(std::string_view glRenderer) {
    const std::string name = Lower(glRenderer);
    // A substring match, so "llvmpipe (LLVM ...)" is found; an empty name matches nothing.
    return std::any_of(std::begin(ProcessorRasterizers), std::end(ProcessorRasterizers),
                       [&](std::string_view r) { return name.find(r) != std::string::npos; });
}

bool RendererChoice::WorthTrying(Wish wish, bool graphicsDevice) {
    return wish == Wish::Accelerated || (wish == Wish::Automatic && graphicsDevice);
}

RendererChoice::Decision RendererChoice::Decide(Wish wish, bool graphicsDevice, const std::optional<Trial>& trial) {
    if (wish == Wish::Software) return {Kind::Software, "software renderer, as asked for"};
    // Without a trial even an Accelerated wish ends in software.
    if (!trial) {
        if (!graphicsDevice) return {Kind::Software, "software renderer: no graphics device"};
        return {Kind::Software, "software renderer"};
    }
    if (!trial->opened) return {Kind::Software, "software renderer: the accelerated one failed (" + trial->failure + ")"};
    const std::string driver = trial->glRenderer.empty() ? "unknown" : trial->glRenderer;
    // Tested before the driver's name, so an explicit wish keeps llvmpipe while Automatic turns it
    // down.
    if (wish == Wish::Accelerated) return {Kind::Accelerated, "accelerated renderer, as asked for (GL driver: " + driver + ")"};
    if (IsSoftwareRasterizer(trial->glRenderer))
        return {Kind::Software, "software renderer: the GL driver, " + driver + ", draws on the processor"};
    return {Kind::Accelerated, "accelerated renderer (GL driver: " + driver + ")"};
}

bool RendererChoice::GraphicsDevicePresent() {
    std::error_code ec;
    // With ec, a missing directory gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        // rfind from position 0 tests the prefix: "renderD128" counts, "card0" does not.
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
}

}  // namespace frontend
