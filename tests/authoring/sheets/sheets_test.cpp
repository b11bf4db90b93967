/*
 * Checks how lesson sheets are put together: which recording class an audio button gets, how the
 * button and the chord diagrams are drawn, and when a source is refused. For the audio choice the
 * notes do not matter, only the length, so scores of identical bars are built and the class name
 * or the refusal is compared. Drawings are judged by their poses, bounds and fills.
 */
#include <gmock/gmock.h>

#include "authoring/graphics/theme.h"
#include "authoring/sheets/audio_button.h"
#include "authoring/sheets/audio_choice.h"
#include "authoring/sheets/diagrams.h"
#include "authoring/sheets/lesson_movie.h"
#include "tests/authoring/refused.h"
#include "tests/authoring/score/score_text.h"

namespace woodshed::authoring {
namespace {

using testing::HasSubstr;

/// A bar lasts 4 s, so the recording lasts 4 s more than the bars, and 1.5 s to ring out.
Score bars_at_60(int count) {
    Score score{.key{{'A'}}, .tempo = 60, .location{"piece.yaml", 1}};
    score.bars.assign(count, bars_of("A7 | 1 5:0").front());
    return score;
}

// `page` counts from 0. The lesson must exist, because the result of the search is dereferenced
// unchecked.
std::string_view audio_class(std::string_view lesson, int item, int page, int bars) {
    return audio_class_for(*course::find_lesson(lesson), item, page, bars_at_60(bars)).name;
}

TEST(AudioChoice, TakesTheShortestClassSoFarThatHoldsTheRecording) {
    // Five bars last 20 + 4 + 1.5 = 25.5 s; two bars played twice last 16 + 4 + 1.5 = 21.5 s.
    EXPECT_EQ(audio_class("swfs/a1", 2, 0, 5), "CLIPAUDIO1_30");    // 25.5 s
    EXPECT_EQ(audio_class("swfs/b2", 10, 0, 5), "CLIPAUDIO15_84");  // Shorter, but new in lesson 2.
    EXPECT_EQ(audio_class("swfs/a1", 2, 0, 2), "CLIPAUDIO8_91");    // 21.5 s with its repeat.
    EXPECT_EQ(audio_class("swfs/b2", 10, 1, 10), "CLIPAUDIO18_90");  // Of its unlisted item.
}

TEST(AudioChoice, AClassNamedAfterAnItemStandsOnItsFirstPageOnly) {
    EXPECT_EQ(audio_class("swfs/a1", 7, 0, 2), "CLIPAUDIO7_89");
    EXPECT_EQ(audio_class("swfs/a1", 7, 1, 2), "CLIPAUDIO8_91");
}

TEST(AudioChoice, RefusesMusicThatOverflowsItsButton) {
    // Five bars need 25.5 s and eight need 32 + 4 + 1.5 = 37.5 s, so both exceed the room named.
    EXPECT_THAT(refusal_of([] { audio_class("swfs/a1", 9, 0, 5); }), HasSubstr("room for 20.8 s"));
    EXPECT_THAT(refusal_of([] { audio_class("swfs/a1", 2, 0, 8); }), HasSubstr("room for 34.5 s"));
}

TEST(AudioButton, ShowsProgressWhileItSoundsAndThenLooksIdle) {
    const Movie movie = assemble({24, audio_button({"CLIPAUDIO", 1, 135}, 24, "a", Seconds{4})});
    const std::vector<Pose>& poses = movie.root().placements.at(0).poses;
    // One idle pose, 48 playing ones and an idle one at the end. Four seconds are 4 * 24 = 96
    // frames, so a playing pose covers two on average. A mismatch stops the test here, as poses[1]
    // is read next.
    ASSERT_EQ(poses.size(), 1 + 48 + 1);
    EXPECT_EQ(poses[1].from, course::audio_frame::first_playing);
    EXPECT_EQ(poses.back().from, course::audio_frame::first_playing + 4 * 24);
    EXPECT_EQ(poses.back().shape, poses.front().shape);
}

TEST(Diagrams, StayInTheirRowAndMarkEveryRoot) {
    // The number counts the roots of a whole row. In the second one, Em pentatonic has an E on
    // strings 6, 4 and 1, E7 has one on strings 6 and 1, and A7 has an A on string 5: 3 + 2 + 1 =
    // 6.
    const std::vector<std::pair<std::vector<std::string>, int>> cases{
        {{"D7 [10-12-10-11-10-10](131211)", "E7 [020100]", "A7 [5x565x]", "B7 [x21202]"}, 7},
        {{"Em pentatonic [0,3 0,2 0,2 0,2 0,3 0,3]", "E7 [020100]", "A7 [x02020]"}, 6},
        {{"Am pentatonic [3,5 3,5,7 5,7 5,7,9 8,10 8,10,12,15]"}, 3},
    };
    const Rect row{8, 100, 344, least_diagram_height};
    for (const auto& [lines, roots] : cases) {
        std::vector<Diagram> diagrams;
        for (const std::string& line : lines) {
            diagrams.push_back(read_diagram({line}));
        }
        const Drawing drawing = draw_diagrams(diagrams, row);
        EXPECT_TRUE(row.inset(-1, -1).contains(drawing.bounds())) << lines.front();
        // Roots are recognised by their colour alone, so another fill in this colour would upset
        // the count.
        EXPECT_EQ(std::ranges::count(drawing.fills(), palette::rust, &Fill::colour), roots)
            << lines.front();
    }
}

TEST(Lesson, RefusesASourceWithTheWrongNumberOfSheets) {
    const ScratchFolder scratch(testing::TempDir());
    const Folders folders{scratch.path()};
    write_file(folders.source("swfs/e5"), "sheets: []\n");
    EXPECT_THAT(refusal_of([&] { compile_lesson(*course::find_lesson("swfs/e5"), folders); }),
                testing::ContainsRegex("e5.yaml:1: .*3"));
}

}  // namespace
}  // namespace woodshed::authoring
