/*
 * Checks the letter names given to fretted notes and the vibrato carried by ties. Music text is
 * read into bars under a key and spelled out, and names_in flattens the result into one string, so
 * a case compares the notes of all its bars in playing order.
 */
#include "authoring/engraving/spelling.h"

#include <gtest/gtest.h>

#include "authoring/score/theory.h"
#include "tests/authoring/score/score_text.h"

namespace woodshed::authoring {
namespace {

std::string names_in(const std::string& music, NoteName tonic) {
    Score score{.key{tonic}};
    // The key goes in before the bars, since bars_of reads the music with this score as its
    // setting.
    score.bars = bars_of(music, score);
    std::string names;
    for (const SpeltBar& bar : spell_out(score)) {
        for (const SpeltEvent& event : bar) {
            for (const SpeltNote& note : event.notes) {
                names += (names.empty() ? "" : " ") + name_of(note.sounding.name);
            }
        }
    }
    return names;
}

TEST(Spelling, FollowsKeyAndChordAndKeepsBlueNotesFlat) {
    struct Case {
        NoteName tonic;
        std::string music;
        std::string names;
    };
    // String 3 fret 8 is E♭ when struck over A7 but D♯ over B7, whose third it is. The last case
    // ties that D♯ into A7, where it keeps its first name.
    for (const auto& [tonic, music, names] : std::vector<Case>{
             {{'A'}, "A7 | 4 3:5 3:6 3:8 3:7", "C C♯ E♭ D"},
             {{'A'}, "A7 | 4 3:7 3:8 2:5 r", "D E♭ E"},
             {{'A'}, "D7 | 8 4:3 h4:4 2. r", "F F♯"},
             {{'F'}, "Bb7 | 8 3:6 3:7 2. r", "D♭ D"},
             {{'A'}, "A7 | 4 3:7b1 3:7b1/2 3:5b1/4 r", "E E♭ C"},
             {{'C'}, "A7 | 2 3:6 r", "C♯"},
             {{'B', -1}, "Bb7 | 4 3:6 3:9 3:8 r", "D♭ E E♭"},
             {{'A'}, "B7 | 1 3:8\nA7 | 1 _", "D♯ D♯"},
         }) {
        EXPECT_EQ(names_in(music, tonic), names) << music;
    }
}

TEST(Spelling, CarriesVibratoThroughTiesAsTheRecordingDoes) {
    const auto bars = spell_out({.bars = bars_of("A7 | 4 3:7~ _ _3:7b1 3:7")});
    // Event 1 is the bare tie, which inherits the vibrato. Event 2 is a tie that writes its note
    // out without "~", which ends it.
    EXPECT_TRUE(bars[0][1].notes[0].vibrato);
    EXPECT_FALSE(bars[0][2].notes[0].vibrato);
}

}  // namespace
}  // namespace woodshed::authoring
