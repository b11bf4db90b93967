/*
 * Checks the accompaniment in two ways. The bass line is mostly judged as messages, by comparing
 * the keys struck and released with the chords of the score and with what the guitar plays. Where
 * balance and silence matter, the piece is recorded through the `Listening` fixture and levels are
 * measured in the decoded sound. An empty performance handed to `bass_track` stands for a guitar
 * that plays nothing.
 */
#include "authoring/sound/band.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "authoring/score/theory.h"
#include "authoring/sound/arrangement.h"
#include "authoring/sound/mixing.h"
#include "tests/authoring/sound/listening.h"

namespace woodshed::authoring {
namespace {

/// Each note is of the chord that is in force when it is struck, and when it is let go.
void expect_only_chord_notes(const Score& score) {
    for (const Message& message : bass_track(Chart(score), {}).messages) {
        // The small margin counts a message a rounding error before the bar line to the bar that
        // follows. Truncation gives the index from 0, and `at` throws if a note is let go at or
        // after the end of the last bar.
        const int bar = (message.time + Seconds{1e-6}) / bar_duration(score);
        std::optional<Chord> chord;
        // The last change that has begun by then wins, so the changes of a bar must be in order of
        // time.
        for (const Change& change : score.bars.at(bar).changes) {
            if (time_of(score, bar, change.start) < message.time + Seconds{1e-6}) {
                chord = change.chord;
            }
        }
        // Without a chord in force the check fails as well, so the bass may not sound there at
        // all.
        EXPECT_TRUE(chord && holds(chord->intervals, interval_above(chord->root, message.key)))
            << "key " << message.key << " in bar " << bar + 1;
    }
}

/// What is left of a sound on a speaker that gives up below 400 Hz.
Samples on_a_phone(Samples sound) {
    // Each pass follows the slow part of the sound and subtracts it; four passes make the cut
    // steeper. A constant 1 comes out of the first pass as 0.95, 0.9025 and so on towards 0, while
    // quick changes survive.
    constexpr float kept = 0.95F;
    for (int pass = 0; pass < 4; ++pass) {
        float bass = 0;
        for (float& sample : sound) {
            bass = std::lerp(sample, bass, kept);
            sample -= bass;
        }
    }
    return sound;
}

using Band = Listening;

TEST(Bass, NeverClashesWithTheChord) {
    const std::string music =
        "Am7 | ?\nD#dim7 | ?\nBm7b5 E7#5 | ?\nA7sus4 . . F9 | ?\nE7#9 | ?\nE5 | ?\n"
        "A7^ N.C. . Em | ?\n";
    for (const char* feel : {"shuffle", "straight", "12/8"}) {
        for (const char* groove : {"blues", "jazz", "rumba", "funk", "walking"}) {
            const std::string settings = fmt::format("feel: {}\ngroove: {}", feel, groove);
            // A bar of 12/8 has twelve slots and the others have eight. D13 falls on the fifth or
            // the fourth slot and Bb7 on the last, so the chords change between the beats.
            const char* const offbeats = feel == std::string_view{"12/8"}
                                             ? "A6 . . . D13 . . . . . . Bb7 | ?"
                                             : "A6 . . D13 . . . Bb7 | ?";
            SCOPED_TRACE(settings);
            expect_only_chord_notes(piece(music + offbeats, settings));
        }
    }
}

TEST(Bass, StepsAsideWhereItWouldRubAgainstTheGuitar) {
    struct Case {
        const char* notes;
        const char* groove;
        const char* line;
    };
    // The first row is the undisturbed blues line. In the third, fret 8 of string 3 is an E flat,
    // a semitone below the E that would end the line, so the bass plays an A there instead.
    for (const auto& [notes, groove, line] : std::initializer_list<Case>{
             {"1 1:5", "blues", "A A A G E"},
             {"4 5:0+4:2 * * *", "blues", "A A A E E"},  // A tone under the boogie's root.
             {"2. r 4 3:8", "blues", "A A A G A"},       // The fifth against the blue note,
             {"2. r 4 3:7b1/2", "blues", "A A A G A"},   // also if it is bent to,
             {"2. r 8 3:7 3:8", "blues", "A A A G E"},   // but not if it only passes.
             {"1 3:5", "jazz", "A E E G"},               // The two thirds.
         }) {
        const Score score = piece(fmt::format("A7 | {}", notes), fmt::format("groove: {}", groove));
        std::vector<std::string> names;
        // The guitar's performance is passed along here, as the bass can only avoid notes it is
        // told of.
        for (const Message& message : bass_track(Chart(score), perform(score)).messages) {
            if (message.kind == Message::Kind::strike) {
                names.push_back(name_of(spell(message.key, {'A'})));
            }
        }
        EXPECT_EQ(fmt::format("{}", fmt::join(names, " ")), line) << notes;
    }
}

TEST(Bass, CanBeHeardOnAPhone) {
    SoundFont font;
    const Track bass = bass_track(Chart(piece("A7 | ?\nE7 | ?")), {});
    const Samples sound = mix({.band = {bass}, .length = Seconds{8}}, font);
    // Losing the low frequencies may cost the bass less than 17 dB.
    EXPECT_GT(loudness_of(on_a_phone(sound)), loudness_of(sound) - 17);
}

TEST(Bass, GoesHomeFromTheFiveChordUnlessTheGuitarHoldsIt) {
    // Plucking the open E string four times does not hold the chord, so the bass still ends on A;
    // the full E7 shape keeps it on E. D7 is not the five chord in A, so its own root stays.
    for (const auto& [music, root] : {std::pair{"E7 | 4 6:0 * * *", "A"},
                                      {"E7 | 1 [020100]", "E"},
                                      {"D7 | 4 4:0 * * *", "D"}}) {
        const Arrangement played = arrange_piece(piece(music), Opening::downbeat, Seconds{1});
        EXPECT_EQ(name_of(spell(played.band.front().messages.back().key, {'A'})), root) << music;
    }
}

TEST_F(Band, PlaysTheLearnersBarsAndHonoursStops) {
    const Heard heard = hear(piece("A7 | ?\nA7^ | ?\nN.C. | ?\nA7 | 1 3:2"));
    // Bars start at 0, 4, 8 and 12 s. The stop in the second bar may ring until 5.5 s, then there
    // must be silence until just before the guitar enters at 12 s.
    EXPECT_GT(heard.level(0, 4), -30);
    EXPECT_GT(heard.level(4, 4.3), -30);
    EXPECT_LT(heard.level(5.5, 11.9), -70);
}

TEST_F(Band, StaysBehindTheGuitar) {
    for (const char* groove : {"blues", "jazz", "rumba", "funk"}) {
        const Heard heard = hear(piece("A7 | ?\nA7 | 8 3:5 3:7 2:5 2:8 1:5 2:8 2:5 3:7",
                                       fmt::format("tempo: 120\ngroove: {}", groove)));
        // At 120 a bar lasts 2 s: the band plays alone in the first and with the guitar in the
        // second. The guitar must add 3 to 9 dB.
        EXPECT_NEAR(heard.level(2, 4) - heard.level(0, 2), 6, 3) << groove;
    }
}

}  // namespace
}  // namespace woodshed::authoring
