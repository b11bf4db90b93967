#include "authoring/sound/band.h"

#include <gmock/gmock.h>

#include "authoring/score/theory.h"
#include "authoring/sound/arrangement.h"
#include "tests/authoring/sound/listening.h"

namespace woodshed::authoring {
namespace {

/// Each note is of the chord that is in force when it is struck, and when it is let go.
void expect_only_chord_notes(const Score& score) {
    for (const Message& message : bass_track(Chart(score)).messages) {
        const int bar = (message.time + Seconds{1e-6}) / bar_duration(score);
        std::optional<Chord> chord;
        for (const Change& change : score.bars.at(bar).changes) {
            if (time_of(score, bar, change.start) < message.time + Seconds{1e-6}) {
                chord = change.chord;
            }
        }
        EXPECT_TRUE(chord && holds(chord->intervals, interval_above(chord->root, message.key)))
            << "key " << message.key << " in bar " << bar + 1;
    }
}

using Band = Listening;

TEST(Bass, NeverClashesWithTheChord) {
    const std::string music =
        "Am7 | ?\nD#dim7 | ?\nBm7b5 E7#5 | ?\nA7sus4 . . F9 | ?\nE7#9 | ?\nE5 | ?\n"
        "A7^ N.C. . Em | ?\n";
    for (const char* feel : {"shuffle", "straight", "12/8"}) {
        for (const char* groove : {"blues", "jazz", "rumba", "funk", "walking"}) {
            const std::string settings = fmt::format("feel: {}\ngroove: {}", feel, groove);
            const char* const offbeats = feel == std::string_view{"12/8"}
                                             ? "A6 . . . D13 . . . . . . Bb7 | ?"
                                             : "A6 . . D13 . . . Bb7 | ?";
            SCOPED_TRACE(settings);
            expect_only_chord_notes(piece(music + offbeats, settings));
        }
    }
}

TEST(Bass, GoesHomeFromTheFiveChordUnlessTheGuitarHoldsIt) {
    for (const auto& [music, root] : {std::pair{"E7 | 4 6:0 * * *", "A"},
                                      {"E7 | 1 [020100]", "E"},
                                      {"D7 | 4 4:0 * * *", "D"}}) {
        const Arrangement played = arrange_piece(piece(music), Opening::downbeat, Seconds{1});
        EXPECT_EQ(name_of(spell(played.band.front().messages.back().key, {'A'})), root) << music;
    }
}

TEST_F(Band, PlaysTheLearnersBarsAndHonoursStops) {
    const Heard heard = hear(piece("A7 | ?\nA7^ | ?\nN.C. | ?\nA7 | 1 3:2"));
    EXPECT_GT(heard.level(0, 4), -30);
    EXPECT_GT(heard.level(4, 4.3), -30);
    EXPECT_LT(heard.level(5.5, 11.9), -70);
}

TEST_F(Band, StaysBehindTheGuitar) {
    for (const char* groove : {"blues", "jazz", "rumba", "funk"}) {
        const Heard heard = hear(piece("A7 | ?\nA7 | 8 3:5 3:7 2:5 2:8 1:5 2:8 2:5 3:7",
                                       fmt::format("tempo: 120\ngroove: {}", groove)));
        EXPECT_NEAR(heard.level(2, 4) - heard.level(0, 2), 6, 3) << groove;
    }
}

}  // namespace
}  // namespace woodshed::authoring
