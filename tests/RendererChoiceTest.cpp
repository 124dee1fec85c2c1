/*
 * Checks how a choice is made between software and accelerated drawing. Parse turns an option's
 * word into a Wish, WorthTrying says whether that wish and the presence of a device call for a
 * trial, and Decide turns wish, device and trial result into a kind with a reason.
 * IsSoftwareRasterizer is tested apart, on renderer strings alone. The tests exist only in builds
 * that define ZENTORIA_WITH_FRONTEND.
 */
#ifdef ZENTORIA_WITH_FRONTEND
#include <gtest/gtest.h>

#include "frontend/RendererChoice.h"

using frontend::RendererChoice;
using Wish = RendererChoice::Wish;
using Kind = RendererChoice::Kind;

namespace {

// GL_RENDERER strings as drivers give them: the processor's rasterizers, and graphics cards (one of
// which names its LLVM compiler, which is no rasterizer).
TEST(RendererChoice, TellsTheProcessorsRasterizersFromGraphicsCards) {
    const struct {
        const char* glRenderer;
        bool software;
    } drivers[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
        {"SwiftShader Device (Subzero)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"virgl (Intel(R) Iris(R) Xe Graphics)", false},
        {"Mali-G52 (Panfrost)", false},
    };
    for (const auto& d : drivers) EXPECT_EQ(RendererChoice::IsSoftwareRasterizer(d.glRenderer), d.software) << d.glRenderer;
}

TEST(RendererChoice, ChoosesTheGraphicsCardOnlyWhenThereIsARealOneOrItIsAskedFor) {
    using Trial = RendererChoice::Trial;
    const Trial gpu{true, "", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"};
    const Trial rasterizer{true, "", "llvmpipe (LLVM 15.0.6, 256 bits)"};
    const Trial failed{false, "Couldn't find matching render driver", ""};
    const struct {
        const char* name;
        Wish wish;
        bool device;
        std::optional<Trial> trial;
        // Serves twice: as the expected answer of WorthTrying, and to settle whether Decide is
        // given the row's trial.
        bool tried;
        Kind kind;
        const char* reasonHas;
    } cases[] = {
        {"a graphics card", Wish::Automatic, true, gpu, true, Kind::Accelerated, "UHD Graphics"},
        {"a software rasterizer behind a device", Wish::Automatic, true, rasterizer, true, Kind::Software, "llvmpipe"},
        {"no graphics device", Wish::Automatic, false, std::nullopt, false, Kind::Software, "no graphics device"},
        {"the accelerated one fails", Wish::Automatic, true, failed, true, Kind::Software, "matching render driver"},
        {"software asked for", Wish::Software, true, std::nullopt, false, Kind::Software, "asked for"},
        {"accelerated asked for, no device", Wish::Accelerated, false, rasterizer, true, Kind::Accelerated, "asked for"},
        {"accelerated asked for, but it fails", Wish::Accelerated, true, failed, true, Kind::Software, "failed"},
    };
    // An explicit wish outweighs what the trial finds: asked for, even llvmpipe without a device
    // stays Accelerated. Only a trial that fails turns that wish into Software.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RendererChoice::WorthTrying(c.wish, c.device), c.tried);
        const auto decision = RendererChoice::Decide(c.wish, c.device, c.tried ? c.trial : std::nullopt);
        EXPECT_EQ(decision.kind, c.kind);
        // The reason must contain the row's fragment, so a right kind chosen on the wrong grounds
        // still fails.
        EXPECT_NE(decision.reason.find(c.reasonHas), std::string::npos) << decision.reason;
    }
}

TEST(RendererChoice, ReadsTheOptionsWordsOnly) {
    EXPECT_EQ(RendererChoice::Parse("software"), Wish::Software);
    EXPECT_EQ(RendererChoice::Parse("accelerated"), Wish::Accelerated);
    EXPECT_EQ(RendererChoice::Parse("auto"), Wish::Automatic);
    // The match is exact: a capital letter, a trailing space or an empty word yields no wish at
    // all, not Automatic.
    for (const char* bad : {"", "Software", "gpu", "opengl", "software "}) EXPECT_FALSE(RendererChoice::Parse(bad)) << bad;
}

}  // namespace
#endif
