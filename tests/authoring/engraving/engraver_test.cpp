/*
 * Checks that engraved music fills its box, is kept for the next time, shows each sign
 * differently, breaks into sensible lines and is refused when it cannot fit. Some tests engrave
 * whole drawings into a scratch cache and measure their bounds and outlines; others ask
 * `layouts_for` for the lines and sizes alone. All the music is written as text, which `score_of`
 * turns into bars.
 */
#include "authoring/engraving/engraver.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "authoring/engraving/layout.h"
#include "tests/authoring/refused.h"
#include "tests/authoring/score/score_text.h"

namespace woodshed::authoring {
namespace {

// Its corner is away from 0, 0, so a drawing that ignored the position of its box would be caught.
constexpr Rect page{8, 100, 344, 440};

// Repeats the whole of `music`: one bar with `times` 12 makes 12 bars. The location is the one
// that the refusal test expects at the head of its message.
Score score_of(const std::string& music, int times = 1) {
    Score score{.key{{'A'}}, .location{"piece.yaml", 7}};
    for (int time = 0; time < times; ++time) {
        std::ranges::copy(bars_of(music), std::back_inserter(score.bars));
    }
    return score;
}

Score every_sign() {
    return score_of(
        "A7 | 8 3:7b1(3) 2:5 {1:5 2:8 p2:5} 4 3:5b1/4 3:7b1/2~\n"
        "D7 | 8 3:7 _3:7b1 _3:7 p3:5 4 3:7pb1 8 _3:7 3:5h6\n"
        "A7 | 4 3:7b1 8 _3:7b1+2:8 _3:7b1+2:8 4 _3:7 3:7b1+2:5\n"
        "A7 | ?\n"
        "Bb7^ | 8 3:7/9 2:8 /2:10 \\2:8 3:5+2:5 h3:7+h2:7 4 _\n"
        "N.C. | 8 mute 5:0+4:2 X ring 4:7'> r 2 [575655]");
}

TEST(Engraver, FillsEachBoxAndKeepsWhatItHasEngraved) {
    const ScratchFolder cache(testing::TempDir());
    const Folders folders{.cache = cache.path()};
    const std::vector<EngravingRequest> requests{
        {every_sign(), Staves::staff_and_tablature, page, Page::Numerals::shown},
        {every_sign(), Staves::tablature_with_rhythm, page},
        {score_of("A7 | 1 3:7b1"), Staves::tablature_with_rhythm, {16, 400, 328, 120}},
    };
    const std::vector<Drawing> drawings = engrave(requests, folders);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const Rect bounds = drawings.at(i).bounds();
        EXPECT_TRUE(requests[i].box.inset(-1, 0).contains(bounds)) << i;
        // On `page` this asks for more than 337.12 of the 344 units across, but only 264 of the
        // 440 down: lines must run the full width, while some height may stay empty.
        EXPECT_GT(bounds.width, 0.98 * requests[i].box.width) << i;
        EXPECT_GT(bounds.height, 0.6 * requests[i].box.height) << i;
    }

    const std::filesystem::path store = cache.path() / "engravings";
    // Read after the first engraving and before the second, so it changes only if the second one
    // writes.
    const auto last_change = last_write_time(store);
    // Asks again for the last request alone. The same bounds and an untouched store show that the
    // result was kept and not made anew.
    EXPECT_EQ(engrave(std::span{requests}.last(1), folders).at(0).bounds(),
              drawings.back().bounds());
    EXPECT_EQ(last_write_time(store), last_change);
}

TEST(Engraver, TablatureAloneTellsEverySignFromEveryOther) {
    const std::vector<std::string> endings{
        "3:7",  "3:7b1", "3:7b1/2",  "3:7b1/4",  "3:7pb1", "_3:5b1", "_",
        "h3:7", "/3:7",  "3:6h7",    "3:6/7",    "3:7~",   "3:7(3)", "3:7'",
        "3:7>", "3:x",   "mute 3:7", "ring 3:7", "r",
    };
    // The opening, staves and box are the same in each request, so two drawings can differ only
    // through their endings.
    std::vector<EngravingRequest> requests(endings.size());
    std::ranges::transform(endings, requests.begin(), [](const std::string& ending) {
        return EngravingRequest{score_of("A7 | 2 3:5 " + ending), Staves::tablature_with_rhythm,
                                page};
    });
    const ScratchFolder cache(testing::TempDir());
    const std::vector<Drawing> drawings = engrave(requests, {.cache = cache.path()});

    // Keyed by the outlines that a drawing paints and how often, whatever their order. A sign that
    // differed only in its colour would count as the same, and so would fail.
    std::map<std::multiset<std::uint64_t>, std::string> seen;
    for (std::size_t i = 0; i < endings.size(); ++i) {
        std::multiset<std::uint64_t> outlines;
        for (const Fill& fill : drawings.at(i).fills()) {
            outlines.insert(fill.outline.hash());
        }
        // When the key is already there, nothing is inserted and `first` is the earlier ending,
        // which the message then names beside this one.
        const auto [first, is_new] = seen.emplace(outlines, endings[i]);
        EXPECT_TRUE(is_new) << endings[i] << " looks like " << first->second;
    }
}

TEST(Engraver, SetsAChorusInPhrasesAndAShortPieceLarger) {
    const std::string bar = "A7 | 4 5:0+4:2 * 8 5:0+4:4 * 4 5:0+4:2";
    const Layout chorus = layouts_for({.score = score_of(bar, 12), .box = page}).at(0);
    const Layout riff = layouts_for({.score = score_of(bar, 2), .box = page}).at(0);
    // A line is its first bar and its number of bars, so twelve bars make three lines of four,
    // beginning at bars 0, 4 and 8.
    EXPECT_THAT(chorus.lines, testing::ElementsAre(Line{0, 4}, Line{4, 4}, Line{8, 4}));
    // Two bars in the same box have room to spare, and must use it for size.
    EXPECT_GT(riff.space, 1.5 * chorus.space);
}

TEST(Engraver, GivesUpSizeForTheFormWhereNumeralsTeachIt) {
    EngravingRequest shuffle{.score = score_of("A | 8 5:0+4:2 * 5:0+4:4 * 5:0+4:2 * 5:0+4:4 *", 12),
                             .box = page};
    EXPECT_EQ(layouts_for(shuffle).at(0).lines.front().count, 3);
    // Nothing but the numerals changes between the two calls, so they alone account for the step
    // from 3 bars in the first line to a whole phrase.
    shuffle.numerals = Page::Numerals::shown;
    EXPECT_EQ(layouts_for(shuffle).at(0).lines.front().count, phrase);
}

TEST(Engraver, TakesMoreLinesRatherThanLeaveThePageEmpty) {
    const Score slow = score_of("A7 | 4 3:7 2:5 3:7 3:5", 4);
    // The box is as wide as `page`, where the chorus above gets four bars to a line; these four
    // bars must take two lines.
    EXPECT_EQ(layouts_for({.score = slow, .box = {0, 0, 344, 300}}).at(0).lines.size(), 2);
}

TEST(Engraver, SetsASeriesAtOneSize) {
    constexpr Rect strip{0, 0, 200, 150};
    const Score sparse = score_of("A7 | 1 3:7");
    const Score dense = score_of("A7 | 16 1:12 1:10 1:12 1:10 1:12 1:10 1:12 1:10 2 2:13");
    // The first request belongs to no series and shows what size the sparse music takes when left
    // to itself. The other two share series 1.
    const std::vector<EngravingRequest> requests{
        {.score = sparse, .staves = Staves::tablature_with_rhythm, .box = strip},
        {.score = sparse, .staves = Staves::tablature_with_rhythm, .box = strip, .series = 1},
        {.score = dense, .staves = Staves::tablature_with_rhythm, .box = strip, .series = 1},
    };
    const ScratchFolder cache(testing::TempDir());
    const std::vector<Drawing> drawings = engrave(requests, {.cache = cache.path()});
    // The gap between two strings stands for the size of the whole tablature. The absolute value
    // makes it indifferent to which string is painted first.
    const auto string_gap = [](const Drawing& tablature) {  // The strings are painted first.
        return std::abs(tablature.fills()[1].bounds().y - tablature.fills()[0].bounds().y);
    };
    EXPECT_NEAR(string_gap(drawings[1]), string_gap(drawings[2]), 0.05);
    // Without this the test would also pass if both pieces came out at one size anyway: the sparse
    // one alone must be over 1.2 times as large as in the series.
    EXPECT_GT(string_gap(drawings[0]), 1.2 * string_gap(drawings[1]));
}

TEST(Engraver, RefusesMusicThatCannotFitLegibly) {
    const std::string bar = "A7 | 16 1:12 1:10 1:12 1:10 1:12 1:10 1:12 1:10 8 2:13 2:10 4 1:12b1";
    // Twelve crowded bars in a box only 200 high: shrinking them to fit would make them too small
    // to read, so an error is expected instead of a drawing.
    const std::vector<EngravingRequest> requests{
        {.score = score_of(bar, 12), .box = {0, 0, 344, 200}}};
    // The message must open with the location of the score, so that whoever wrote the music can
    // find it.
    EXPECT_THAT(refusal_of([&] { engrave(requests, {}); }),
                testing::StartsWith("piece.yaml:7: the music overflows its view"));
}

}  // namespace
}  // namespace woodshed::authoring
