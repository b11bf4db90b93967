/*
 * Checks that assemble shares what equal drawings have in common and throws when a coordinate is
 * too large to store.
 */
#include <gtest/gtest.h>

#include "authoring/graphics/theme.h"
#include "authoring/graphics/timeline.h"

namespace woodshed::authoring {
namespace {

TEST(Assemble, StoresEqualOutlinesAndShapesOnce) {
    Timeline root({}, 3);
    root.draw({1}, disc({10, 10}, 5, palette::amber));
    root.draw({2}, disc({10, 10}, 5, palette::amber));
    root.draw({3}, disc({77.3, 41.9}, 5, palette::ink));

    const Movie movie = assemble({24, root});
    // All three discs have one radius, hence one outline, even around a fractional centre. Only
    // the ink colour makes a second shape.
    EXPECT_EQ(movie.outlines.size(), 1);
    EXPECT_EQ(movie.shapes.size(), 2);
}

TEST(Assemble, RefusesADrawingBeyondTheReachOfTheFormat) {
    Timeline root;
    root.draw({}, disc({0, 5000}, 5, palette::amber));
    EXPECT_THROW(assemble({24, root}), std::runtime_error);
}

}  // namespace
}  // namespace woodshed::authoring
