/*
 * Checks which music and diagrams are refused, with what reason and on which line, and which
 * unusual but good ones must pass. Tables of short texts go through bars_of or read_diagram, and
 * refusal_of turns the outcome into a string that is empty on acceptance. The tests that spare
 * good material guard the limits of the rules from the other side, so a change to a rule should be
 * tried against both.
 */
#include <gmock/gmock.h>

#include "tests/authoring/refused.h"
#include "tests/authoring/score/score_text.h"

namespace woodshed::authoring {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// A text that must be refused, part of the message it must give, and the line blamed, which
// matters when the fault lies in a later bar.
struct Refusal {
    std::string text;
    std::string reason;
    int line = 1;
};

auto is_message_of(const Refusal& refusal) {
    // The place must open the message, while the reason may stand anywhere in it.
    return AllOf(StartsWith(fmt::format("piece.yaml:{}: ", refusal.line)),
                 HasSubstr(refusal.reason));
}

// Reads each text under the same setting, in the key of A unless a test gives another.
void expect_bars_refused(const std::vector<Refusal>& refusals, const Score& setting = {{{'A'}}}) {
    for (const Refusal& refusal : refusals) {
        EXPECT_THAT(refusal_of([&] { bars_of(refusal.text, setting); }), is_message_of(refusal));
    }
}

TEST(Refusals, BarsThatDoNotAddUp) {
    // Shortfalls are told in note lengths: a dotted half and an eighth leave one eighth. A length
    // does not carry over from the bar before, so each bar has to give its own. In a triplet, two
    // eighths followed by a dotted half do not make three equal notes.
    expect_bars_refused({
        {"A7 | 1 r\nA7 | 2. r 8 r", "1 eighth too short", 2},
        {"A7 | 1 r 16 r r r", "3 sixteenths too long"},
        {"A7 | 1 r\nA7 | r", "begins by giving a length", 2},
        {"A7 | 3 r r r", "a length is 1, 2, 4, 8 or 16"},
        {"A7 | 0 r", "there is no length 0"},
        {"A7 | 8 {r r} 2. r", "three equal notes, but this one to 1 quarter"},
        {"A7 | 2 {r r r", "not closed"},
        {"A7 | 2 {r {r r}", "not closed"},
        {"A7 | 1 r}", "no triplet is open"},
        {"A7 | 1 r | 1 r", "a line is one bar"},
        {"A7 D7 E7 | 1 r", "1, 2, 4 or 8 places for chords, not 3"},
        {" | 1 r", "places for chords, not 0"},
        {". D7 | 1 r", "begins by naming its chord"},
        {R"(A7 "box 2 | 1 r)", "in \"A7"},
        {R"(A7 "box\" | 1 r)", "in \"A7"},
        {"A11 | 1 r", "unknown chord quality \"11\""},
    });
}

TEST(Refusals, WhatNoHandPlays) {
    // Fret 4294967301 is 2^32 + 5 and would pass as fret 5 if cut to 32 bits. A reach of six frets
    // is refused, as from 5 to 11. In [x02020] finger 1 cannot lie across strings 4 to 2, because
    // string 3 between them must ring open.
    expect_bars_refused({
        {"A7 | 1 7:5", "there is no string 7"},
        {"A7 | 1 1:23", "there is no fret 23"},
        {"A7 | 1 1:4294967301", "there is no fret 4294967301"},
        {"A7 | 1 [5x565]", "expected a fret"},
        {"A7 | 1 3:5(3)~", "\"~\" does not belong there"},
        {"A7 | 1 3:5+2:5+3:7", "two notes on string 3"},
        {"A7 | 1 6:5+5:11", "fret 5 to fret 11 is a stretch"},
        {"A7 | 1 [x35467]", "5 fingers"},
        {"A7 | 1 [303234]", "5 fingers"},
        {"A7 | 1 3:5(3)+2:7(1)", "cross"},
        {"A7 | 1 3:5(2)+2:9(3)", "too far apart"},
        {"A7 | 1 [x02020](xx1x1x)", "finger 1 cannot hold both 4:2 and 2:2"},
        {"A7 | 1 [x02020](1x2x3x)", "string 6 is not played"},
        {"A7 | 1 5:0(1)", "takes no finger"},
        {"A7 | 1 3:0b1/2", "an open string cannot be bent"},
        {"A7 | 1 5:5b1", "too thick"},
        {"A7 | 1 3:7b2", "a bend is b1, b1/2 or b1/4"},
    });
}

TEST(Refusals, MovesThatLeadNowhere) {
    // The move needs a pitched note directly before it on the same string, so a rest, a dead note
    // or an unwritten bar breaks the link. Pull-offs and downward slides must fall, and a tie must
    // stay on its fret.
    expect_bars_refused({
        {"A7 | 2 3:5 h2:7", "a hammer-on needs a note just before it on string 2"},
        {"A7 | 2 3:x /3:7", "a slide up needs a note"},
        {"A7 | 2 3:5 p3:7", "a pull-off cannot go from fret 5 to fret 7"},
        {"A7 | 1 3:5\\7", "a slide down cannot go from fret 5 to fret 7"},
        {"A7 | 2 3:5 _3:7", "a tie cannot go"},
        {"A7 | 2 1:2 h1:8", "from fret 2 to fret 8 is a stretch"},
        {"A7 | 2 3:5 h3:7pb1", "is picked"},
        {"A7 | 2 3:5 r\nA7 | 1 _", "no note before it", 2},
        {"A7 | 1 3:5\nA7 | ?\nA7 | 1 _3:5", "a tie needs a note", 3},
        {"A7 | 1 *", "no note before it"},
    });
}

TEST(Refusals, HeldForeignNotes) {
    // A foreign note is judged by how long it sounds, ties included: the F of the second case is
    // an eighth on each side of the bar line, which adds up to a quarter. A bent note counts as
    // the pitch it reaches, so E bent by a semitone is F. The G♯ at 1:4 belongs to E7 but not to
    // A7, so the chord under the note decides, and under N.C. only the key does.
    expect_bars_refused({
        {"A7 | 2. r 4 1:6", "1:6 on beat 4 holds B♭, which is foreign to A7 and to the key of A"},
        {"A7 | 2. r 8 r 2:6\nA7 | 8 _ r 2. r", "holds F"},
        {"A7 | 1 2:5b1/2", "2:5, bent, on beat 1 holds F"},
        {"A7 | 2 2:5 _2:5b1/2", "on beat 3 holds F"},
        {"A7 E7 | 2 1:4 r", "foreign to A7"},
        {"E7 A7 | 2 r 1:4", "foreign to A7"},
        {"E7 | 1 r\nN.C. | 1 1:4", "foreign to the key of A", 2},
    });
    expect_bars_refused({{"Am7 | 1 3:6", "holds C♯"}}, {.key{{'A'}, Key::Mode::minor}});
}

TEST(Refusals, SpareGoodBlues) {
    for (const char* music : {
             "F7 | 2 6:1+5:3 6:1(1)+5:6(4)",             // The boogie's widest reach.
             "A7 | 2 [575685](131241) [x-0-x-12-14-x]",  // A barre; an open bass far below.
             "D9 | 1 [x54555](x21333)",
             "A7 | 4 1:0 h1:12 \\1:3 5:5b1/2",  // Open strings and slides need no stretch.
             "A7 | 8 1:6 1:5 2. 1:6!",          // In passing, and meant.
             "A7 | 2 2:6b1 1:5b1/4",            // Judged where the bend arrives.
             "A7 | 2. r 4 1:4\nE7 | 1 _",       // Anticipates the next chord.
             "E7 | 1 1:4\nA7 | 1 _",            // Hangs over from the last.
             "B7 | 1 1:4\nF#7 | 1 1:4",         // The thirteenth and the ninth.
         }) {
        // Comparing with the empty string makes a failure print the unwanted refusal itself.
        EXPECT_EQ(refusal_of([&] { bars_of(music); }), "");
    }
    // In 12/8 a beat is a dotted quarter, so this B♭ of a quarter is over before the beat is and
    // counts as passing. In 4/4 the same length fills a beat and is refused.
    EXPECT_EQ(refusal_of([] {
                  bars_of("A7 | 4 1:6 8 r 4. r 2. r", {{{'A'}}, 60, Feel::twelve_eight});
              }),
              "");
}

TEST(Refusals, DiagramsThatBelieTheirNames) {
    // A diagram must hold no foreign note and must not lack one that its name depends on. [x02220]
    // gives only A, C♯ and E, so it is no A7. [6x676x] has B♭, A♭, D and F, but not the G that
    // makes a thirteenth.
    const std::vector<Refusal> refusals{
        {"A7 [5x555x]", "3:5 is C, which is foreign to A7"},
        {"A7 [x02220]", "A7 needs its G"},
        {"A7 [xx565x]", "A7 needs its A"},
        {"Bb13 [6x676x]", "B♭13 needs its G"},
        {"Bm7b5 [x2x23x]", "needs its F"},
        {"A5 [x0x2xx]", "needs its E"},
        {"A7 [5x565x](3x214x)", "cross"},
        {"A blues [5,8 5,7 5,7 5,7 5,8 5,8]", "A blues needs its E♭"},
        {"A pentatonic [5,8 5,7 5,7 5,7 5,8 5,8]", "6:8 is C, which is foreign to A pentatonic"},
        {"Am pentatonic [5,8 5,7 5,7 5,7 5,8]", "six strings"},
        {"Am pentatonic [8,5 5,7 5,7 5,7 5,8 5,8]", "must rise"},
        {"A lydian [5 x x x x x]", "unknown scale"},
    };
    for (const Refusal& refusal : refusals) {
        EXPECT_THAT(refusal_of([&] {
                        read_diagram({refusal.text, {"piece.yaml", 1}});
                    }),
                    is_message_of(refusal));
    }
}

TEST(Refusals, SpareGoodDiagrams) {
    // Some notes may be left out: this C7 has no fifth, and the A9 and the A13 have no root,
    // although a plain A7 is refused without one. A scale or an arpeggio may also leave strings
    // unused.
    for (const char* diagram : {
             "C7 [x32310](x32410)",
             "A9 [x4545x]",
             "A13 [xx5677]",
             "Ebdim7 [x6x57x]",
             "A6 [x04xxx]",
             "A7 arpeggio [5 4,7 5,7 x x x]",
             "A major blues [5,7,8 4,7 4,7 4,5,6 5,7 5,7,8]",
             "A mixolydian [5,7 4,5,7 4,5,7 x x x]",
             "A dorian [5,7,8 5,7 4,5,7 x x x]",
         }) {
        EXPECT_EQ(refusal_of([&] { read_diagram({diagram}); }), "");
    }
}

}  // namespace
}  // namespace woodshed::authoring
