/*
 * Checks the reading of a lesson file and the check of a whole course. The tests share one sound
 * lesson and spoil copies of it by replacing text, so each refusal can be traced to a single edit.
 * The first two tests parse in memory, while the last writes files to a scratch folder for
 * find_faults to read.
 */
#include <gmock/gmock.h>

#include "authoring/score/check_course.h"
#include "authoring/score/reading.h"
#include "authoring/score/theory.h"
#include "authoring/source/files.h"
#include "tests/authoring/refused.h"

namespace woodshed::authoring {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr std::string_view lesson = R"(sheets:
  - label: Riff
    key: A
    tempo: 72
    feel: shuffle
    pages:
      - diagrams:
          - Bb7 [6x676x]
          - Am pentatonic [5,8 5,7 5,7 5,7 5,8 5,8]
        music: |
          A7 | 2 4:7 4:5
          A7 | 1 5:7
      - key: F#m
        tone: overdrive
        numerals: shown
        music: |
          F#m | 2 4:4 3:2

          F#m | 1 4:4
)";

// Replaces the first occurrence only. If `from` is absent, find gives npos and replace throws
// std::out_of_range, so a case that no longer fits the lesson fails loudly.
std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    return std::string{text}.replace(text.find(from), from.size(), to);
}

TEST(LessonSource, APageTakesFromItsSheetWhatItDoesNotSay) {
    // The pages are bound by value because the sheets are a temporary that ends with this
    // statement.
    const auto [first, second] = read_sheets(Source::parse(std::string{lesson}, "")).at(0).pages;
    EXPECT_EQ(name_of(first.score.key), "A");
    EXPECT_EQ(first.score.tone, Tone::clean);
    EXPECT_EQ(first.diagrams.at(0).name.text, "B♭7");
    // Two frets on each of six strings.
    EXPECT_EQ(first.diagrams.at(1).dots.size(), 12);
    EXPECT_EQ(name_of(second.score.key), "F♯m");
    EXPECT_EQ(second.score.tempo, 72);
    EXPECT_EQ(second.score.tone, Tone::overdrive);
    EXPECT_EQ(second.numerals, Page::Numerals::shown);
}

TEST(LessonSource, RefusalsNameTheirLine) {
    const std::string sheet{lesson.substr(lesson.find('\n') + 1)};
    const std::vector<std::array<std::string, 3>> cases{
        {"F#m | 1 4:4", "F#m | 2 4:4", "a1.yaml:19: the bar is 2 quarters too short"},
        {"A7 | 1 5:7", "", "a1.yaml:10: a page has 2 to 12 bars, not 1"},
        {"tone:", "tones:", "a1.yaml:14: unknown key \"tones\""},
        {"tempo: 72", "tempo: 0", "a1.yaml:4: a tempo lies between"},
        {"tempo: 72", "", "a1.yaml:7: \"tempo\" is missing"},
        {"shuffle", "swing", "a1.yaml:5: unknown choice \"swing\""},
        {"key: A", "key: H", "a1.yaml:3: in \"H\": expected a note name"},
        {"- Bb7 [6x676x]", "- A5 [57xxxx]\n          - A5 [57xxxx]\n          - A5 [57xxxx]",
         "a1.yaml:11: a page has room for"},
        {"sheets:\n", "sheets:\n" + sheet, "a1.yaml:20: another sheet is labelled \"Riff\""},
    };
    for (const auto& [from, to, message] : cases) {
        const Source source = Source::parse(replaced(lesson, from, to), "a1.yaml");
        EXPECT_THAT(refusal_of([&] { read_sheets(source); }), HasSubstr(message));
    }
}

TEST(LessonSource, OneCheckFindsEveryFaultOfTheCourse) {
    const ScratchFolder scratch(testing::TempDir());
    const std::filesystem::path& sources = scratch.path();
    const std::string straight = replaced(lesson, "shuffle", "straight");
    // Every note of the first page rises by five semitones: 4:7 to 3:7, 4:5 to 3:5 and 5:7 to
    // 5:12. The intervals between them stay those of c3.
    const std::string transposed = replaced(lesson, "4:7 4:5\n          A7 | 1 5:7",  //
                                            "3:7 3:5\n          A7 | 1 5:12");
    write_file(sources / "swfs/c3.yaml", lesson);
    write_file(sources / "swfs/e5.yaml", straight);
    // Changing a note on the second page keeps it unlike that of c3, so that only the first page
    // is reported as a copy.
    write_file(sources / "swfs/f6.yaml", replaced(transposed, "3:2", "3:4"));
    write_file(sources / "swfs/o14.yaml", replaced(replaced(lesson, "4:5", "4:x5"), "3:2", "9:2"));
    write_file(sources / "swfs/q0.yaml", lesson);

    const Faults faults = find_faults(sources);

    std::vector<std::string> messages;
    for (const SourceError& error : faults.all()) {
        messages.emplace_back(error.what());
    }
    // The faults come in the order of the file names. Both bad notes of o14 are listed, so one
    // fault does not hide a later one in the same file.
    EXPECT_THAT(messages, ElementsAre(HasSubstr("e5.yaml:1: the course gives this lesson 3 sheets"),
                                      MatchesRegex(".*f6.yaml:7: .* same intervals .*c3.yaml:7"),
                                      HasSubstr("o14.yaml:11: "), HasSubstr("o14.yaml:17: "),
                                      HasSubstr("q0.yaml:1: the course has no lesson")));
}

}  // namespace
}  // namespace woodshed::authoring
