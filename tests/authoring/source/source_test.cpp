/*
 * Checks that a parsed YAML source refuses what it cannot deliver, naming the file and the line.
 * Most tests read parts of one small example, whose line numbers are what the expectations are
 * about. Inserting or removing a line there shifts them.
 */
#include "authoring/source/source.h"

#include "tests/authoring/refused.h"

namespace woodshed::authoring {
namespace {

Source example() {
    return Source::parse(R"(title: Shuffle
blank:
page:
  tempo: fast
  notes: [a, b]
  tempo: slow
music: |
  first

  second
)",
                         "words.yaml");
}

TEST(Source, RefusesWhatItDoesNotHoldWithFileAndLine) {
    const Source page = example()["page"];
    EXPECT_THAT([&] { page["key"]; }, is_refused("words.yaml:4", "\"key\" is missing"));
    EXPECT_THAT([&] { example()["blank"]; }, is_refused("words.yaml:1", "\"blank\" is missing"));
    // Of the two tempos the first one is found, so the line is 4 and not 6.
    EXPECT_THAT([&] { page["tempo"].number(); }, is_refused("words.yaml:4", "whole number"));
    EXPECT_THAT([&] { page["tempo"].list(); }, is_refused("words.yaml:4", "expected a list"));
    EXPECT_THAT([&] { page["notes"].words(); }, is_refused("words.yaml:5", "expected some text"));
    EXPECT_THAT([&] { page["notes"].list(3); }, is_refused("words.yaml:5", "3 entries"));
    EXPECT_THAT([&] { page["notes"]["a"]; }, is_refused("words.yaml:5", "keys and values"));
}

TEST(Source, RefusesUnknownAndRepeatedKeys) {
    const Source page = example()["page"];
    EXPECT_THAT([&] { page.allow_only({"tempo"}); }, is_refused("words.yaml:5", "unknown key"));
    EXPECT_THAT(([&] {
                    page.allow_only({"tempo", "notes"});
                }),
                is_refused("words.yaml:6", "given twice"));
}

TEST(Source, RefusesBrokenYaml) {
    EXPECT_THAT([] { Source::parse("a: 1\nb: c: d\n", "bad.yaml"); }, is_refused("bad.yaml:2", ""));
}

TEST(Source, LinesOfABlockKeepTheirNumbersPastABlankOne) {
    const std::vector<Words> lines = example()["music"].lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].location.line, 8);
    EXPECT_EQ(lines[1].location.line, 10);
    EXPECT_EQ(lines[1].text, "second");
}

}  // namespace
}  // namespace woodshed::authoring
