// The guitar alone, heard through the finished MP3. At the fixtures' tempo a beat is a second.

#include <gmock/gmock.h>

#include "authoring/sound/performance.h"
#include "tests/authoring/sound/listening.h"

namespace woodshed::authoring {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

// In semitones, so 15 cents either way.
constexpr double in_tune = 0.15;

// Within 12 ms each. `Pointwise` also demands equal lengths, so a missing or an extra time fails.
auto are_at(const std::vector<double>& times) {
    return Pointwise(DoubleNear(0.012), times);
}

using Guitar = Listening;

TEST_F(Guitar, PlaysInTuneAllOverTheNeck) {
    std::string music;
    // One bar for each string, with a quarter note on frets 0, 7, 13 and 22.
    for (int string = 1; string <= string_count; ++string) {
        music += fmt::format("N.C. | 4 {0}:0! {0}:7! {0}:13! {0}:22!\n", string);
    }
    for (const auto& [touch, settings] : {std::pair{Sustain::plain, "tone: clean"},
                                          {Sustain::plain, "tone: overdrive"},
                                          {Sustain::palm_muted, "tone: clean"}}) {
        Score score = piece(music, std::string{"tempo: 150\n"} + settings);
        // The touch is put on the parsed events, so the same notation serves plain and muted
        // playing.
        for (Bar& bar : score.bars) {
            for (Event& event : bar.events) {
                event.sustain = touch;
            }
        }
        const Heard heard = hear(score);
        for (const PlayedNote& played : perform(score)) {
            const int pitch = played.note.pitch();
            // The note is measured from 50 ms after its start until its end, both taken from the
            // performance, so the expected times follow the tempo.
            EXPECT_NEAR(heard.pitch(played.start.count() + 0.05, played.end.count(), pitch), pitch,
                        in_tune)
                << settings << ", " << played.note.string << ":" << played.note.fret;
        }
    }
}

TEST_F(Guitar, MovesArriveAtTheirPitches) {
    struct Case {
        const char* notes;
        double early, late;  // The pitches in the first and the third second.
    };
    // Each half note lasts 2 s, and listening half a second after its start leaves time for the
    // move to finish. Fret 7 of string 3 is 55 + 7 = 62; a bend written 1 is a whole tone and
    // gives 64, one written 1/2 gives 63.
    for (const auto& [notes, early, late] : std::initializer_list<Case>{
             {"2 3:7b1 _", 64, 64},
             {"2 3:7b1/2 3:5b1/4", 63, 60.5},
             {"2 3:7pb1 _3:7", 64, 62},
             {"2 3:7 _3:7b1", 62, 64},
             {"2 3:5 h3:7", 60, 62},
             {"2 3:7 p3:5", 62, 60},
             {"2 3:2 /3:17", 57, 72},
             {"2 3:5h7 3:9\\7", 62, 62},
         }) {
        const Heard heard = hear(piece(std::string{"N.C. | "} + notes));
        // A reach of 2.5 semitones also covers the pitch a whole tone away, so a bend that never
        // happened would be measured as such.
        EXPECT_NEAR(heard.pitch(0.5, 0.8, early, 2.5), early, in_tune) << notes;
        EXPECT_NEAR(heard.pitch(2.5, 2.8, late, 2.5), late, in_tune) << notes;
    }
}

TEST_F(Guitar, ABendGlidesWhileTheNextStringStaysPut) {
    const Heard heard = hear(piece("N.C. | 1 3:7b1+2:8"));
    // About a tenth of a second in, the bend is halfway from 62 to 64.
    EXPECT_NEAR(heard.pitch(0.09, 0.13, 63, 1.5), 63, 0.5);
    EXPECT_NEAR(heard.pitch(0.3, 0.6, 63, 1.5), 64, in_tune);
    // Searching 1.5 around 68 covers 66.5 to 69.5, which takes in the 67 of string 2 but leaves
    // out the bent 64. The searches around 63 end at 64.5 and so leave out the 67.
    EXPECT_NEAR(heard.pitch(0.3, 0.6, 68, 1.5), 67, in_tune);
}

TEST_F(Guitar, ASlideStepsThroughTheFretsAndArrivesOnTheBeat) {
    const Heard heard = hear(piece("N.C. | 2 1:12 /1:17"));
    for (int fret = 13; fret <= 16; ++fret) {
        // The middle of the 28 ms spent on a fret, counted back from the arrival at 2 s: fret 16
        // is centred on 1.972 s and fret 13 on 1.888 s. The two windows below reach 12 ms to
        // either side, so the pitch must hold for nearly the whole stay.
        const double passed = 2 - (17 - fret) * 0.028;
        const int pitch = pitch_at(1, fret);
        EXPECT_NEAR(heard.pitch(passed - 0.012, passed + 0.002, pitch), pitch, 0.2);
        EXPECT_NEAR(heard.pitch(passed - 0.002, passed + 0.012, pitch), pitch, 0.2);
    }
}

TEST_F(Guitar, VibratoIsNarrowAndNearFiveAndAHalfHertzAlsoWhenBent) {
    // These notes share the pitch 74: fret 10 of string 1 is 64 + 10, and fret 8 bent by a whole
    // tone is 64 + 8 + 2. The last one carries the vibrato through a tie.
    for (const char* notes : {"1 1:10~", "1 1:8b1~", "4 1:10~ 2. _"}) {
        const Heard heard = hear(piece(std::string{"N.C. | "} + notes));
        std::vector<double> pitches;  // Two seconds of them.
        for (int step = 50; step < 150; ++step) {
            // Steps 50 to 149 at 20 ms cover the time from 1 s to 3 s, after the bend has settled.
            pitches.push_back(heard.pitch(step * 0.02, step * 0.02 + 0.03, 74));
        }
        const auto [lowest, highest] = std::ranges::minmax(pitches);
        const double middle = (lowest + highest) / 2;
        int crossings = 0;
        for (std::size_t step = 1; step < pitches.size(); ++step) {
            crossings += (pitches[step - 1] < middle) != (pitches[step] < middle) ? 1 : 0;
        }
        // Each swing crosses the middle twice, so two seconds give four crossings per hertz: 22
        // crossings make 5.5 Hz.
        EXPECT_NEAR(crossings / 4.0, 5.5, 0.5) << notes;
        EXPECT_NEAR(highest - lowest, 0.5, 0.25) << notes;
        EXPECT_NEAR(middle, 74, 0.3) << notes;
    }
}

TEST_F(Guitar, IsPickedWhenItShouldBe) {
    struct Case {
        const char* notes;
        const char* feel;
        std::vector<double> attacks;
    };
    // After a beat of rest the first note falls at 1 s. Hammered, pulled, slid and tied notes add
    // no attack. In a shuffle the second eighth falls two thirds into the beat, at 1.667, while
    // sixteenths stay even at quarters of it; in 12/8 a beat has three even eighths.
    for (const auto& [notes, feel, attacks] : std::initializer_list<Case>{
             {"4 r 3:5 3:7 3:5", "shuffle", {1, 2, 3}},
             {"4 r 3:5 h3:7 p3:5", "shuffle", {1}},
             {"4 r 3:5h7 /3:9 _", "shuffle", {1}},
             {"4 r 8 3:5 * {* * *} 4 r", "shuffle", {1, 1.667, 2, 2.333, 2.667}},
             {"4 r 8 3:5 * 2 r", "straight", {1, 1.5}},
             {"4 r 16 3:5 * * * 2 r", "shuffle", {1, 1.25, 1.5, 1.75}},
             {"4. r 8 3:5 * * 2. r", "12/8", {1, 1.333, 1.667}},
         }) {
        const Score score = piece(std::string{"N.C. | "} + notes, std::string{"feel: "} + feel);
        EXPECT_THAT(hear(score).attacks(), are_at(attacks)) << notes;
    }
}

TEST_F(Guitar, TouchShapesTheNote) {
    const Heard heard = hear(piece("N.C. | 4 5:7 5:7> 5:7' 5:x\nN.C. | mute 4 5:7 2. r"));
    // `attack` is the level of the first 30 ms of a beat, and `decay` is how far it has dropped
    // half a second later. Beats 0 to 3 are the first bar, and beat 4 is the muted note that opens
    // the second.
    const auto attack = [&](int beat) { return heard.level(beat, beat + 0.03); };
    const auto decay = [&](int beat) { return attack(beat) - heard.level(beat + 0.5, beat + 0.6); };
    EXPECT_LT(decay(0), 6) << "plain";
    EXPECT_GT(attack(1), attack(0) + 3) << "accent";
    EXPECT_GT(decay(2), 30) << "staccato";
    EXPECT_GT(decay(3), 30) << "dead";
    EXPECT_NEAR(attack(3), attack(0), 8) << "dead";
    EXPECT_NEAR(decay(4), 16, 6) << "palm mute";
}

TEST_F(Guitar, ASlowWholeNoteSingsToItsEnd) {
    for (const char* note : {"6:5", "3:2", "3:7", "3:10", "2:8", "2:11", "1:10", "1:17"}) {
        const Heard heard = hear(piece(fmt::format("N.C. | 1 {}~!", note)));
        // The note lasts 4 s and may lose between 4 and 14 dB, so one that does not fade at all
        // fails too.
        EXPECT_NEAR(heard.level(0, 0.2) - heard.level(3.7, 3.9), 9, 5) << note;
    }
}

TEST_F(Guitar, AMutedBassNoteHoldsItsOwnBesideOpenTreble) {
    const Heard heard = hear(piece("N.C. | mute 2 5:2 plain 1:5"));
    // The muted note starts at 0 and the open one at 2 s; their first 100 ms may differ by 3 dB at
    // most.
    EXPECT_NEAR(heard.level(0, 0.1), heard.level(2, 2.1), 3);
}

TEST(Performance, StrumsDownOnTheBeatAndUpOffIt) {
    std::vector<int> strings;
    for (const PlayedNote& played : perform(piece("A7 | 8 [xx565x] * 2. r"))) {
        strings.push_back(played.note.string);
    }
    // String 1 is the highest. The stroke on the beat runs from string 4 to 2, and the one on the
    // second eighth runs back.
    EXPECT_THAT(strings, testing::ElementsAre(4, 3, 2, 2, 3, 4));
}

TEST(Performance, LetsAStringRingUntilItIsPickedAgainOrTheChordChanges) {
    std::vector<double> ends;
    for (const PlayedNote& played :
         perform(piece("A7 | ring 4 5:0 4:2 5:0 3:0\nA7 D7 | 2 2:2 4 4:0 r"))) {
        ends.push_back(played.end.count());
    }
    // String 5 is picked again at 2, which ends its first note. The next four ring on until D7
    // comes in at 6, halfway through the second bar. The last note stops at 7, where the rest
    // begins.
    EXPECT_THAT(ends, are_at({2, 6, 6, 6, 6, 7}));
}

}  // namespace
}  // namespace woodshed::authoring
