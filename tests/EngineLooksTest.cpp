#include <gtest/gtest.h>

#include <cmath>

#include "platform/Gradient.h"
#include "platform/Material.h"

using zt::Color;
using zt::Gradient;

TEST(EngineLooks, AGradientBlendsBetweenItsKeysAndHoldsPastTheEnds) {
    // Keys out of order and one out of the span: they are sorted and held at the edge.
    const Gradient g({{1.5f, Color{0, 0, 1, 1}}, {0, Color{1, 0, 0, 1}}, {0.5f, Color{0, 1, 0, 1}}}, {{0.2f, 1}, {1, 0}});
    struct Case {
        float time;
        Color want;
    };
    for (Case c : {Case{-1, {1, 0, 0, 1}}, Case{0, {1, 0, 0, 1}}, Case{0.25f, {0.5f, 0.5f, 0, 0.9375f}},
                   Case{0.5f, {0, 1, 0, 0.625f}}, Case{0.75f, {0, 0.5f, 0.5f, 0.3125f}}, Case{1, {0, 0, 1, 0}},
                   Case{7, {0, 0, 1, 0}}, Case{std::nanf(""), {1, 0, 0, 1}}}) {
        SCOPED_TRACE(c.time);
        const Color got = g.Evaluate(c.time);
        EXPECT_NEAR(got.r, c.want.r, 1e-5f);
        EXPECT_NEAR(got.g, c.want.g, 1e-5f);
        EXPECT_NEAR(got.b, c.want.b, 1e-5f);
        EXPECT_NEAR(got.a, c.want.a, 1e-5f);
    }
    // No keys: opaque white; one key: that colour all along.
    EXPECT_EQ(Gradient().Evaluate(0.3f), (Color{1, 1, 1, 1}));
    EXPECT_EQ(Gradient({{0.4f, Color{0.2f, 0.3f, 0.4f, 1}}}, {{0.9f, 0.5f}}).Evaluate(0), (Color{0.2f, 0.3f, 0.4f, 0.5f}));
}

TEST(EngineLooks, AMaterialTellsHowFarThroughItsSheetTheFrameOnShowIs) {
    // A sheet of 4 x 2 frames: the offset and scale of frames 3, 6 and 1, and a whole texture.
    struct Case {
        zt::Vec2 offset, scale;
        float phase;
    };
    for (Case c : {Case{{0.75f, 0.5f}, {0.25f, 0.5f}, 3 / 8.f}, Case{{0.5f, 0}, {0.25f, 0.5f}, 6 / 8.f},
                   Case{{0.25f, 0.5f}, {0.25f, 0.5f}, 1 / 8.f}, Case{{0, 0.5f}, {0.25f, 0.5f}, 0},
                   Case{{0.5f, 0}, {0.25f, 1}, 0.5f}, Case{{0, 0}, {1, 1}, 0}, Case{{0.3f, 0}, {0, 0}, 0}}) {
        zt::Material m;
        m.textureOffset = c.offset;
        m.textureScale = c.scale;
        EXPECT_FLOAT_EQ(m.SheetPhase(), c.phase) << c.offset.x << "," << c.offset.y;
    }
}
