/*
 * Checks the fretting hand shown in tips. `film` turns a score into one hand for each frame, and
 * the tests look up what a given string does at a given frame. Further tests check that the
 * fretboard finds room for its frets, and that a tip's piece is refused when its length, its
 * sections or its fingering do not fit. At 60 a bar is 48 frames, from which the frame numbers
 * follow.
 */
#include <gmock/gmock.h>

#include "authoring/tips/fretboard.h"
#include "tests/authoring/refused.h"
#include "tests/authoring/score/score_text.h"

namespace woodshed::authoring {
namespace {

using Phase = Touch::Phase;
using testing::HasSubstr;

/// At 60 beats a minute, a beat is twelve frames.
Score at_60(const std::string& music, Feel feel = Feel::straight) {
    Score score{.key{{'A'}}, .tempo = 60, .feel = feel};
    score.bars = bars_of(music, score);
    return score;
}

// Strings count from 1 but are stored from 0. An untouched string gives fret -1, which equals no
// real touch; a frame or string out of range throws.
Touch touch(const std::vector<Hand>& hands, Frame frame, int string) {
    return hands.at(frame).at(string - 1).value_or(Touch{.fret = -1});
}

TEST(Hand, LandsOnEachNoteAsItSounds) {
    // The notes start on frames 0, 8, 12, 24 and 36: in a shuffle the second eighth comes after
    // two thirds of the twelve frames.
    const auto hands = film(at_60("A7 | 8 3:7(3) * 4 2:5(1)+1:5(1) 5:0 8 4:x r", Feel::shuffle));
    ASSERT_EQ(hands.size(), 48);
    EXPECT_EQ(touch(hands, 0, 3), (Touch{.fret = 7, .finger = 3, .phase = Phase::struck}));
    EXPECT_EQ(touch(hands, 7, 3), (Touch{.fret = 7, .finger = 3}));
    EXPECT_EQ(touch(hands, 8, 3).phase, Phase::struck);  // The swung eighth.
    // Indexed from 0, so this is string 3, which the finger has left.
    EXPECT_FALSE(hands[12][2]);
    EXPECT_EQ(touch(hands, 12, 1), (Touch{.fret = 5, .finger = 1, .phase = Phase::struck}));
    EXPECT_EQ(touch(hands, 12, 2), touch(hands, 12, 1));
    EXPECT_EQ(touch(hands, 24, 5), (Touch{.fret = 0, .phase = Phase::struck}));
    EXPECT_TRUE(touch(hands, 36, 4).dead);
    EXPECT_FALSE(hands[36][4]);
}

TEST(Hand, SlidesBendsAndRests) {
    const auto hands = film(at_60("A7 | 4 3:5(2) /3:9 3:7b1(3) r"));
    // The slide arrives on frame 12, so one frame earlier the finger is still between frets 5 and
    // 9.
    EXPECT_THAT(touch(hands, 11, 3).fret, testing::AllOf(testing::Gt(5), testing::Lt(9)));
    EXPECT_EQ(touch(hands, 11, 3).slid_from, 5);
    EXPECT_EQ(touch(hands, 13, 3), (Touch{.fret = 9, .finger = 2}));
    // The bend starts on beat three at frame 24, still unbent, and has reached its two semitones
    // six frames later. From frame 36 the finger rests on the string, and the bend is gone.
    EXPECT_EQ(touch(hands, 24, 3).bend, 0);
    EXPECT_EQ(touch(hands, 30, 3).bend, 2);
    EXPECT_EQ(touch(hands, 40, 3), (Touch{.fret = 7, .finger = 3, .phase = Phase::resting}));
}

TEST(Hand, ShakesABentStringAboutItsTarget) {
    const auto hands = film(at_60("A7 | 1 3:7b1~(3)"));
    std::vector<double> bends;
    // Starts a second after the stroke, when the bend has arrived, and covers two seconds of
    // shaking.
    for (Frame frame = 12; frame < 36; ++frame) {
        bends.push_back(touch(hands, frame, 3).bend);
    }
    // The target is two semitones, so the bend swings by about 0.75 to either side.
    EXPECT_NEAR(std::ranges::min(bends), 1.25, 0.25);
    EXPECT_NEAR(std::ranges::max(bends), 2.75, 0.25);
}

TEST(Hand, TellsStrokesOnSuccessiveFramesApart) {
    Score score = at_60("A7 | 16 1:5(1) * * * 2. r");
    // A beat is then a third of a second, or four frames.
    score.tempo = 180;  // A frame to each sixteenth.
    const auto hands = film(score);
    for (Frame frame = 1; frame < 4; ++frame) {
        EXPECT_NE(touch(hands, frame, 1).phase, Phase::held);
        // Fret and finger are the same for all four strokes, so something else in the hand must
        // change or they would look like one held note.
        EXPECT_NE(hands[frame], hands[frame - 1]);
    }
}

TEST(Fretboard, HasRoomForEveryFretOfLoopAndEnding) {
    const Rect area{0, 0, 360, 144};
    const Fretboard fretboard({at_60("A7 | 2 5:0 3:2(1)"), at_60("A7 | 1 1:17(3)")}, area);
    double last = 0;
    // Fret 17 occurs only in the ending, so the board must take both scores into account. As
    // `last` starts at 0, the open string too lies more than 12 from the left edge, and each fret
    // more than 12 beyond the one before.
    for (int fret = 0; fret <= 17; ++fret) {
        const Point place = fretboard.place(1, fret);
        EXPECT_TRUE(area.contains(place)) << fret;
        EXPECT_GT(place.x, last + 12) << fret;
        last = place.x;
    }
}

/// Tip 10 has six sections, and loops in 24 s.
std::string refusal_of_tip_10(int tempo, int bars, std::string_view ending = "A7 | 1 5:0") {
    std::string yaml =
        fmt::format("key: A\ntempo: {}\nfeel: shuffle\nending: |\n  {}\nmusic: |\n", tempo, ending);
    for (int bar = 0; bar < bars; ++bar) {
        yaml += "  A7 | 1 4:7(3)\n";
    }
    // The list counts from 0, so tip 10 is at index 9.
    return refusal_of([&] { read_tip_piece(Source::parse(yaml, "tip.yaml"), course::tips.at(9)); });
}

TEST(TipPiece, MustFillItsFramesAndNameItsFingers) {
    // Six bars of four beats at 60 last 24 s and give each section a bar. At 72 they last only 20
    // s. Eight bars at 80 last 24 s again, but cannot be shared out evenly among six sections.
    EXPECT_EQ(refusal_of_tip_10(60, 6), "");
    EXPECT_THAT(refusal_of_tip_10(72, 6), HasSubstr("tip.yaml:1: tip 10 loops in 24 s"));
    EXPECT_THAT(refusal_of_tip_10(80, 8), HasSubstr("has 6 sections"));
    // The ending's music is on the fifth line of the source built above, after key, tempo, feel
    // and the `ending` key.
    EXPECT_EQ(refusal_of_tip_10(60, 6, "A7 | 1 4:7"),
              "tip.yaml:5: the fretboard needs a finger for 4:7");
}

}  // namespace
}  // namespace woodshed::authoring
