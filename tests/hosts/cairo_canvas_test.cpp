/*
 * Draws on a strip of pixels one wide and reads back how much of each is covered. At a scale of
 * 1.37 hardly any edge falls on a pixel boundary, which shows how the canvas treats plain
 * rectangles, whose edges must come out whole, and other outlines, which must keep their
 * fractions.
 */
#include "hosts/desktop/cairo_canvas.h"

#include <gmock/gmock.h>

namespace woodshed::desktop {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr Colour solid{0x000000ff};

/// One column of pixels, at a scale that puts nearly everything between them.
class CairoCanvasTest : public testing::Test {
protected:
    static constexpr int height = 400;

    std::vector<int> column() const {
        const unsigned char* const data = cairo_image_surface_get_data(surface.get());
        std::vector<int> coverage(height);
        for (int y = 0; y < height; ++y) {
            // The format has one byte a pixel, but cairo pads its rows, so even a column one pixel
            // wide is read in steps of the stride.
            coverage[y] = data[y * cairo_image_surface_get_stride(surface.get())];
        }
        return coverage;
    }

    Surface surface{cairo_image_surface_create(CAIRO_FORMAT_A8, 1, height)};
    CairoCanvas canvas{surface.get(), {.scale = 1.37}};
};

TEST_F(CairoCanvasTest, HairlinesAreOneSolidPixelWhereverTheyFall) {
    for (int line = 1; line <= 20; ++line) {
        // Each line is 0.3 * 1.37 = 0.41 pixels high and must still fill one whole pixel. They lie
        // about seven pixels apart, so no two can merge.
        canvas.fill(Outline::rectangle({0, 0, 10, 0.3}), {0, 5.1 * line}, solid);
    }
    EXPECT_THAT(column(), Each(testing::AnyOf(0, 255)));
    EXPECT_EQ(std::ranges::count(column(), 255), 20);
}

TEST_F(CairoCanvasTest, PanelsThatMeetNeitherGapNorOverlap) {
    for (int panel = 0; panel < 30; ++panel) {
        // Half transparency exposes both faults: an overlap would come out near 0xc0, and a gap
        // below 0x80. Thirty panels of 14.1 pixels reach past the end of the column.
        canvas.fill(Outline::rectangle({0, 0, 10, 10.3}), {0, 10.3 * panel},
                    solid.with_alpha(0x80));
    }
    EXPECT_THAT(column(), Each(0x80));
}

TEST_F(CairoCanvasTest, AnOutlineDrawnAgainKeepsItsPlaceBetweenThePixels) {
    Outline band = Outline::rectangle({-5, -1, 10, 1 / 1.37});
    band.line_to({-5, -1});  // No longer a plain rectangle.
    for (const double pixel : {0.0, 2.25, 4.5}) {
        // The band is one pixel high with its top at `pixel`. At 2.25 it therefore covers three
        // quarters of pixel 2 and one quarter of pixel 3.
        canvas.fill(band, {0, 1 + pixel / 1.37}, solid);
    }
    const auto about = [](double share) { return testing::DoubleNear(255 * share, 16); };
    const std::vector<int> all = column();
    EXPECT_THAT(std::vector<double>(all.begin(), all.begin() + 6),
                ElementsAre(about(1), about(0), about(0.75), about(0.25), about(0.5), about(0.5)));
}

}  // namespace
}  // namespace woodshed::desktop
