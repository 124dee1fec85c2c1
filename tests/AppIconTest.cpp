/*
 * Checks the icon writer from its finished files: Write paints a PNG into a temporary folder,
 * cairo loads it again, and single pixels are sampled. Write reports through its returned string,
 * where empty means success.
 */
#ifdef ZENTORIA_WITH_FRONTEND
#include <cairo.h>
#include <gtest/gtest.h>

#include "frontend/AppIcon.h"
#include "tests/TempDataFolder.h"

namespace {

struct Pixel {
    unsigned alpha, red, green, blue;
};

Pixel At(cairo_surface_t* png, int x, int y) {
    // Rows lie a stride apart, counted in bytes and possibly longer than the visible pixels, so
    // the row is found on the byte pointer before the cast to whole pixels.
    const unsigned char* row = cairo_image_surface_get_data(png) + y * cairo_image_surface_get_stride(png);
    const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
    // Cairo keeps a pixel as one native 32-bit number with alpha on top, so the shifts hold for
    // either byte order. 0xffc81020 gives alpha 255, red 200, green 16, blue 32.
    return {argb >> 24, (argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff};
}

// Every size of the desktop's icon theme, from a menu entry to a launcher: a square picture, clear at
// the corners (the logo's rounded ones), solid in the middle, where the bolt is yellow.
TEST(AppIcon, PaintsTheLogoSquareAtEachSizeWithClearCorners) {
    TempDataFolder folder;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512, 1024}) {
        SCOPED_TRACE(size);
        const auto file = folder / ("icon" + std::to_string(size) + ".png");
        ASSERT_EQ(frontend::AppIcon::Write(size, file), "");
        cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
        ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(png), size);
        EXPECT_EQ(cairo_image_surface_get_height(png), size);
        EXPECT_EQ(At(png, 0, 0).alpha, 0u);
        EXPECT_EQ(At(png, size - 1, 0).alpha, 0u);
        const Pixel middle = At(png, size / 2, size / 2);
        EXPECT_EQ(middle.alpha, 255u);
        EXPECT_GT(middle.red, 200u);
        EXPECT_LT(middle.blue, 120u);
        cairo_surface_destroy(png);
    }
}

TEST(AppIcon, RefusesSizesOutsideTheRangeAndAFolderThatIsNotThere) {
    TempDataFolder folder;
    // 15 and 1025 lie one step outside the 16 to 1024 accepted above.
    for (int size : {0, 15, 1025, -16}) {
        EXPECT_NE(frontend::AppIcon::Write(size, folder / "icon.png"), "") << size;
        EXPECT_FALSE(std::filesystem::exists(folder / "icon.png")) << size;
    }
    EXPECT_NE(frontend::AppIcon::Write(64, folder / "missing" / "icon.png"), "");
}

}  // namespace
#endif
