/*
 * Checks that words are set as glyph outlines inside a box, and that what cannot be set is refused
 * at the place where it was written. The helper set gives all words the same box and the same
 * source line, so the text tests differ only in words and style.
 */
#include "authoring/graphics/text.h"

#include <algorithm>

#include "tests/authoring/refused.h"

namespace woodshed::authoring {
namespace {

constexpr Rect box{20, 30, 100, 40};

Drawing set(const std::string& words, const TextStyle& style = {}) {
    return text(Words{words, {"words.yaml", 7}}, box, style);
}

TEST(Text, TracesEveryContourOfEveryGlyph) {
    std::vector<long> contours;
    const Drawing drawing = set("l o 8");
    for (const Fill& glyph : drawing.fills()) {
        contours.push_back(std::ranges::count(glyph.outline.steps(), Outline::Step::move));
    }
    // An l is one contour, an o adds its hole and an 8 has two holes. The spaces give no fill at
    // all.
    EXPECT_THAT(contours, testing::ElementsAre(1, 2, 3));
}

TEST(Text, WrapsWithinItsBox) {
    const Rect ink = set("Twelve bars in the key of B♭").bounds();
    EXPECT_TRUE(box.contains(ink));
    // Ink taller than one and a half times the type size cannot be a single line, so this proves
    // that the words did wrap.
    EXPECT_GT(ink.height, 1.5 * TextStyle{}.size);
}

TEST(Text, IsAlignedAsAsked) {
    EXPECT_NEAR(set("H", {.across = Align::start}).bounds().x, box.x, 2);
    EXPECT_NEAR(set("H", {.across = Align::end}).bounds().right(), box.right(), 2);
    const Point centre = set("H", {.across = Align::centre}).bounds().centre();
    EXPECT_NEAR(centre.x, box.centre().x, 0.5);
    EXPECT_NEAR(centre.y, box.centre().y, 0.5);
}

TEST(Text, IsRefusedWhereItWasWrittenIfItCannotBeSet) {
    const auto overflow = is_refused("words.yaml:7", "its box is 100 x 40");
    // The box can be overfilled by too many lines or by one word that is wider than a line and has
    // no place to break.
    EXPECT_THAT([] { set("Three whole lines are one more than there is room for"); }, overflow);
    EXPECT_THAT([] { set("Unbreakablylongword"); }, overflow);
    EXPECT_THAT([] { set("Blues 布鲁斯"); }, is_refused("words.yaml:7", "lacks a glyph"));
}

TEST(Icon, IsOneGlyphOrElseRefused) {
    const Drawing cross = icon("close", {50, 60}, 24, {});
    EXPECT_EQ(cross.fills().size(), 1);
    EXPECT_NEAR(cross.bounds().centre().x, 50, 0.5);
    EXPECT_NEAR(cross.bounds().centre().y, 60, 0.5);
    EXPECT_THROW(icon("no_such_icon", {}, 24, {}), SourceError);
}

}  // namespace
}  // namespace woodshed::authoring
