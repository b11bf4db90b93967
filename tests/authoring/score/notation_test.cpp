/*
 * Checks what the notation for bars, chords and keys is read as. Music text goes through bars_of,
 * and the two describe functions turn an event back into a short phrase, so that a case can state
 * all that matters about it in one string. Other tests look at exact ticks, at the chord in force
 * at a tick and at numerals.
 */
#include <gtest/gtest.h>

#include "authoring/score/names.h"
#include "authoring/score/theory.h"
#include "tests/authoring/score/score_text.h"

namespace woodshed::authoring {
namespace {

std::string describe(const Note& note) {
    // Indexed by the value of the attack, so the words must keep the order of its enumerators. An
    // ordinary picked note has the empty word, and at() throws for an attack that has none.
    constexpr std::array attacks{"", "tied ", "hammered ", "pulled ", "slid "};
    std::string text = attacks.at(static_cast<int>(note.attack));
    text += fmt::format("{}:{}", note.string, note.fret);
    if (note.grace) {
        text += fmt::format(" {}from {}", attacks.at(static_cast<int>(note.grace->into)),
                            note.grace->fret);
    }
    // Bends print as their numeric values, which count quarter tones: b1/4 is 1, b1/2 is 2 and b1
    // is 4. "4 to 4" is thus a bend held throughout, and "4 to 0" is its release.
    if (note.bend_from != Bend::none || note.bend != Bend::none) {
        text += fmt::format(" bent {} to {}", static_cast<int>(note.bend_from),
                            static_cast<int>(note.bend));
    }
    text += note.finger ? fmt::format(" finger {}", *note.finger) : "";
    return text + (note.dead ? " dead" : "") + (note.vibrato ? " vibrato" : "");
}

std::string describe(const Event& event) {
    std::vector<std::string> parts;
    parts.reserve(event.notes.size());
    for (const Note& note : event.notes) {
        parts.push_back(describe(note));
    }
    constexpr std::array sustains{"", " muted", " ringing"};
    return fmt::format("{}{}{}{}", fmt::join(parts, ", "),
                       sustains.at(static_cast<int>(event.sustain)), event.staccato ? " short" : "",
                       event.accent ? " accent" : "");
}

TEST(Notation, TheLastEventIsWhatWasWritten) {
    // Only the last event is compared; those before it supply what it depends on. A tie takes over
    // the bend and the finger of the note it continues. A "*" repeats the last sounding notes past
    // rests and dead strokes, but drops tied notes, grace notes, bends, vibrato and accents. It
    // takes the sustain now in force, and that outlasts the end of a line.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"A7 | 1 2:5+3:6'> # 1:5", "3:6, 2:5 short accent"},
        {"A7 | 1 [5x56xx](1x23xx)", "6:5 finger 1, 4:5 finger 2, 3:6 finger 3"},
        {"A7 | 1 [x-12-11-x-x-0]", "5:12, 4:11, 1:0"},
        {"A7 | 2 3:5 h3:7~(3)", "hammered 3:7 finger 3 vibrato"},
        {"A7 | 2 3:7 p3:5", "pulled 3:5"},
        {"A7 | 2 3:7+2:7 \\3:5+2:5", "slid 3:5, 2:5"},
        {"A7 | 2 [xxx55x] /[xxx77x]", "slid 3:7, slid 2:7"},
        {"A7 | 1 3:7p5", "3:5 pulled from 7"},
        {"A7 | 1 3:5/7b1/2", "3:7 slid from 5 bent 0 to 2"},
        {"A7 | 1 3:5b1/4", "3:5 bent 0 to 1"},
        {"A7 | 1 3:7pb1", "3:7 bent 4 to 4"},
        {"A7 | 4 3:7 _3:7b1 2 _3:7", "tied 3:7 bent 4 to 0"},
        {"A7 | 1 3:5h7b1\nA7 | 1 _~", "tied 3:7 bent 4 to 4 vibrato"},
        {"A7 | 2 3:7b1(3) _3:7b1+2:8", "tied 3:7 bent 4 to 4 finger 3, 2:8"},
        {"A7 | 2 3:7b1 4 _3:7b1+2:8 *", "2:8"},
        {"A7 | 4 3:5h7b1~> r X *", "3:7"},
        {"A7 | 2 3:6+2:5 X", "3:6 dead, 2:5 dead"},
        {"A7 | 2 3:6 4:x", "4:6 dead"},
        {"A7 | mute 1 5:0\n# a comment\nA7 | 1 *", "5:0 muted"},
        {"A7 | mute 2 5:0 ring *", "5:0 ringing"},
        {"A7 | ring 2 5:0 plain *", "5:0"},
    };
    for (const auto& [music, expected] : cases) {
        EXPECT_EQ(describe(bars_of(music).back().events.back()), expected) << music;
    }
}

TEST(Notation, DotsAndTripletsAreExact) {
    const std::vector<Bar> bars = bars_of("A7 | 8. r 16 r 8 {r r r} {4 r 8 r} r r\nA7 | ?");
    std::string times;
    for (const Event& event : bars.front().events) {
        times += fmt::format("{}{} ", event.start,
                             event.triplet ? fmt::format("t{}", *event.triplet) : "");
    }
    // A quarter is 24 ticks, so a dotted eighth is 18 and each eighth of a triplet is 8. Inside
    // the second triplet the quarter lasts 16. The length 8 given there still holds after the
    // brace, so the last two rests take 12 each and the bar ends at 96.
    EXPECT_EQ(times, "0 18 24t0 32t0 40t0 48t1 64t1 72 84 ");
    EXPECT_TRUE(bars.back().events.empty());
}

TEST(Notation, ChordsShareTheBar) {
    // A bar of 12/8 has 144 ticks, so four places take 36 each. The "." prolongs B♭7 to tick 71,
    // and N.C. fills 72 to 107. The "^" makes the band stop for the last place.
    const Bar bar = bars_of("Bb7 . N.C. E7#9^ | 1. r", {.feel = Feel::twelve_eight}).front();
    const auto name_at = [&](Ticks tick) {
        const auto& chord = chord_at(bar, tick);
        return chord ? name_of(*chord) : "none";
    };
    EXPECT_EQ(name_at(71), "B♭7");
    EXPECT_EQ(name_at(72), "none");
    EXPECT_EQ(name_at(108), "E7♯9");
    EXPECT_EQ(change_at(bar, 0).band, Change::Band::plays);
    EXPECT_EQ(change_at(bar, 143).band, Change::Band::stops);
}

TEST(Theory, NumeralsFollowTheSpelling) {
    // A numeral follows the letter and not the sound: C♭ in C is ♭I, although it sounds like B.
    // Degrees are measured from the major scale even in a minor key, so F in A minor is ♭VI.
    const std::vector<std::array<std::string, 3>> cases{
        {"Bb", "Eb9", "IV"},    {"Bb", "Cm7", "ii"}, {"Bb", "Edim7", "♯iv°"}, {"A", "E7#9", "V"},
        {"Am", "Bm7b5", "iiø"}, {"Am", "F7", "♭VI"}, {"E", "A5", "IV"},       {"C", "Cb", "♭I"},
    };
    for (const auto& [key, chord, numeral] : cases) {
        Cursor cursor{chord, {}};
        EXPECT_EQ(numeral_of(read_chord(cursor), read_key({key})), numeral) << chord;
    }
}

}  // namespace
}  // namespace woodshed::authoring
