/*
 * Holds the bass and drum patterns of each groove and picks one set for a score. `style_of` goes
 * by the groove, and a groove without a case of its own falls to `blues`, which goes by the feel.
 * Within a style each pattern has the same length, twelve or sixteen characters, so that a column
 * is one moment for the whole band. The patterns view string literals, which outlive the `Style`
 * that is returned.
 */
#include "authoring/sound/style.h"

// Where the guitar may play either third, the bass keeps to root, fifth and seventh.

namespace woodshed::authoring {
namespace {

// clang-format off
Style shuffle() {
    // Twelve characters make four beats of three. The root falls on beat one and again on its last
    // triplet, then come the octave, the seventh and the fifth on beats two, three and four. The
    // second bar gives its last triplet to the leading note.
    return {.bass_bars =           {"R-R8--7--5--",
                                    "R-R8--7--5->"},
            .drums = {{Drum::hi_hat, "6.47.46.47.4"},
                      {Drum::snare,  "...6.2...6.."},
                      {Drum::kick,   "7.....6....3"}},
            .fill =                  "........3.45"};
}

Style straight() {
    // Sixteen characters make four beats of four, so the snare's columns 4 and 12, counted from 0,
    // are beats two and four.
    return {.bass_bars =           {"R-----R-5---7-5-",
                                    "R-----R-5---5->-"},
            .drums = {{Drum::hi_hat, "6.4.6.4.6.4.6.4."},
                      {Drum::snare,  "....6.......6..."},
                      {Drum::kick,   "7.....4.6......."}},
            .fill =                  "..........3...45"};
}

Style slow_blues() {
    return {.bass_bars =           {"R----R5--8-5",
                                    "R----R5--7->"},
            .drums = {{Drum::ride,   "644544644544"},
                      {Drum::snare,  "...6.....6.."},
                      {Drum::kick,   "7....46....3"}},
            .fill =                  ".......23.45"};
}

Style jazz() {
    // A bass note every four columns is one to a beat. Both bars lead on from beat four, so the
    // chord may change after either.
    return {.bass_bars =                 {"R---3---5--->---",
                                          "8---7---5--->---"},
            .kit = Instrument::jazz_drums,
            .drums = {{Drum::ride,         "6...7.4.6...7.4."},
                      {Drum::hi_hat_pedal, "....6.......6..."},
                      {Drum::kick,         "3.......2......."}},
            .fill =                        "......2...3...4."};
}

Style rumba() {
    // The bass notes at columns 0, 6 and 12 divide the bar into 6, 6 and 4 sixteenths.
    return {.bass_bars =             {"R-----3-----5---",
                                      "R-----3-----5->-"},
            .drums = {{Drum::hi_hat,   "6.4.5.4.6.4.5.4."},
                      {Drum::rim,      "..4...7........."},
                      {Drum::high_tom, "............4..."},
                      {Drum::low_tom,  "..............4."},
                      {Drum::kick,     "7.......6......."}},
            .fill =                    ".........234...."};
}

Style funk() {
    // Dots rather than dashes after a bass note cut it short: the octave at column 8 ends after
    // two sixteenths, and the bass is silent until column 14.
    return {.bass_bars =           {"R--R..7-8-....5.",
                                    "R--R..R...5-7->."},
            .drums = {{Drum::hi_hat, "6.436.4.6.436.4."},
                      {Drum::snare,  "....7..2.2..7..."},
                      {Drum::kick,   "7..4..5...6....."}},
            .fill =                  ".............345"};
}
// clang-format on

/// The guitar walks, and a second line would blur it: the bass only marks the roots.
Style walking() {
    // One beat of root, then three of silence.
    constexpr Pattern root_alone = "R---............";
    Style style = jazz();
    // Both bars are replaced because they are played in turn. The kit, drums and fill stay those
    // of jazz.
    style.bass_bars = {root_alone, root_alone};
    return style;
}

// Twelve-eight is tested first, since the last line treats whatever is not a shuffle as straight.
Style blues(Feel feel) {
    if (feel == Feel::twelve_eight) {
        return slow_blues();
    }
    return feel == Feel::shuffle ? shuffle() : straight();
}

}  // namespace

Style style_of(const Score& score) {
    switch (score.groove) {
    case Groove::jazz:
        return jazz();
    case Groove::rumba:
        return rumba();
    case Groove::funk:
        return funk();
    case Groove::walking:
        return walking();
    default:
        return blues(score.feel);
    }
}

}  // namespace woodshed::authoring
