/*
 * Checks how SVG drawings become coloured fills. Each test wraps a fragment in an svg element
 * through fills_of, then compares the fills in drawing order, using Covers for their bounds and
 * separate checks for colour and outline.
 */
#include "authoring/engraving/svg.h"

#include <cmath>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "authoring/graphics/theme.h"

namespace woodshed::authoring {
namespace {

MATCHER_P(Covers, area, "") {
    const Rect bounds = arg.bounds();
    *result_listener << fmt::format("it covers {} {} {} {}", bounds.x, bounds.y, bounds.width,
                                    bounds.height);
    // Transforms and stroke widths are worked out in floating point, so edges are compared within
    // 0.001 and not exactly.
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.001; };
    return near(bounds.x, area.x) && near(bounds.y, area.y) && near(bounds.width, area.width) &&
           near(bounds.height, area.height);
}

std::vector<Fill> fills_of(std::string_view body) {
    return read_svg(fmt::format("<svg>{}</svg>", body)).fills();
}

TEST(Svg, GlyphsShareTheirOutline) {
    const auto fills = fills_of(R"svg(
        <defs><g><symbol id="g1"><path d="M 0 0 C 1 -2 3 -2 4 0 Z M 0 0 "/></symbol></g></defs>
        <g style="fill:rgb(100%,0%,0%);">
          <use xlink:href="#g1" x="10" y="20"/><use xlink:href="#g1" x="30" y="20"/>
        </g>)svg");
    // The curve itself rises only 1.5 above its baseline, but its control points rise 2. The
    // expected box, 18 to 20 for a glyph placed at y 20, shows that bounds enclose the control
    // points.
    ASSERT_THAT(fills,
                testing::ElementsAre(Covers(Rect{10, 18, 4, 2}), Covers(Rect{30, 18, 4, 2})));
    EXPECT_EQ(fills[0].outline, fills[1].outline);
    EXPECT_EQ(fills[0].colour, palette::rust);
}

TEST(Svg, LinesStemsAndPatchesBecomeRectangles) {
    const auto fills = fills_of(R"svg(
        <path style="fill:none;stroke-width:5;stroke:rgb(50%,50%,50%);"
              d="M 0 100 L 400 100 " transform="matrix(0.1,0,0,-0.1,0,50)"/>
        <path style="fill:rgb(0%,0%,0%);" d="M 5 5 L 6 5 L 6 25 L 5 25 Z M 5 5 "/>
        <path style="fill:none;stroke-width:1;stroke:rgb(0%,0%,0%);"
              d="M 5 5 L 6 5 L 6 25 L 5 25 Z M 5 5 "/>
        <path fill="rgb(100%, 100%, 100%)" d="M 1 1 L 3 1 L 3 2 L 1 2 Z M 1 1 "/>)svg");
    // Four paths give three fills. The line at y 100 maps to 50 - 10 = 40, and its width of 5
    // shrinks to 0.5, hence 39.75. The filled stem and its outline of width 1 merge into one
    // rectangle, half a unit larger on each side.
    ASSERT_THAT(fills,
                testing::ElementsAre(Covers(Rect{0, 39.75, 40, 0.5}), Covers(Rect{4.5, 4.5, 2, 21}),
                                     Covers(Rect{1, 1, 2, 1})));
    for (const Fill& fill : fills) {
        EXPECT_TRUE(fill.outline.is_rectangle());
    }
    EXPECT_EQ(fills[0].colour, palette::pencil);
    EXPECT_EQ(fills[1].colour, palette::ink);
    EXPECT_EQ(fills[2].colour, palette::paper);
}

TEST(Svg, DashesEndWithTheirLine) {
    // With dashes of 2 and gaps of 3, the second dash would run from 5 to 7, but the line ends at
    // 6 and cuts it to 1.
    EXPECT_THAT(fills_of(R"svg(<path d="M 0 0 L 6 0 "
                    style="fill:none;stroke-width:1;stroke:rgb(0%,0%,0%);stroke-dasharray:2,3;"/>)svg"),
                testing::ElementsAre(Covers(Rect{0, -0.5, 2, 1}), Covers(Rect{5, -0.5, 1, 1})));
}

}  // namespace
}  // namespace woodshed::authoring
