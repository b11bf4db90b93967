#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "authoring/source/source_error.h"

// A piece of guitar music as plain values. It knows nothing of screen or sound.

namespace woodshed::authoring {

/// Musical time in 96ths of a whole note, in which every length of the notation is exact.
using Ticks = int;
inline constexpr Ticks whole_note = 96;
inline constexpr Ticks quarter_note = whole_note / 4;
inline constexpr Ticks eighth_note = whole_note / 8;

inline constexpr int string_count = 6;
inline constexpr int highest_fret = 22;
inline constexpr int finger_count = 4;

/// The MIDI pitch of a fret in standard tuning. String 1 is the thinnest.
constexpr int pitch_at(int string, int fret) {
    return std::array{64, 59, 55, 50, 45, 40}.at(string - 1) + fret;
}

/// A note name as it is spelt, such as B flat.
struct NoteName {
    char letter = 'C';
    int sharps = 0;  ///< Negative for flats.

    /// Semitones above C, from 0 to 11.
    constexpr int pitch_class() const {
        return (std::array{9, 11, 0, 2, 4, 5, 7}.at(letter - 'A') + sharps + 12) % 12;
    }
    bool operator==(const NoteName&) const = default;
};

struct Key {
    enum class Mode { major, minor };

    NoteName tonic;
    Mode mode = Mode::major;
};

struct Chord {
    NoteName root;
    std::string quality;         ///< As written after the root: "", "7", "m7b5".
    std::vector<int> intervals;  ///< Semitones above the root, from 0 to 11: root, third, fifth, …
};

/// What the band plays from `start` until the next change.
struct Change {
    enum class Band { plays, stops };  ///< To stop is to hit the chord once and fall silent.

    Ticks start = 0;             ///< Within the bar.
    std::optional<Chord> chord;  ///< None for "no chord".
    Band band = Band::plays;
};

/// How a note is set going. All but `picked` go on from the note before on the same string.
enum class Attack { picked, tied, hammer_on, pull_off, slide };

/// How far a string is pushed. The value counts quarter tones.
enum class Bend { none = 0, quarter = 1, half = 2, whole = 4 };

/// A fret that is picked and left at once for the note that it adorns.
struct Grace {
    int fret = 0;
    Attack into = Attack::slide;
};

struct Note {
    int string = 1;
    int fret = 0;
    Attack attack = Attack::picked;
    std::optional<Grace> grace;
    Bend bend_from = Bend::none;  ///< Pre-bent if picked; where the note before ended if tied.
    Bend bend = Bend::none;       ///< Reached soon after the note begins, and held.
    std::optional<int> finger;    ///< 1 is the index finger, 4 the little one.
    bool dead = false;            ///< A click without pitch; `fret` is where the hand lies.
    bool vibrato = false;
    bool meant = false;  ///< Foreign to chord and key on purpose.

    /// The fretted pitch, before any bend.
    int pitch() const { return pitch_at(string, fret); }

    /// The pitch at which its bend arrives. A quarter bend only colours its fret.
    int sounding_pitch() const { return pitch() + static_cast<int>(bend) / 2; }

    /// Where it begins: on its grace note, if it has one.
    int first_fret() const { return grace ? grace->fret : fret; }

    bool is_fretted() const { return !dead && fret > 0; }
};

enum class Sustain { plain, palm_muted, let_ring };

/// Notes that begin together; a rest if there are none.
struct Event {
    Ticks start = 0;               ///< Within the bar, before any swing.
    Ticks written = quarter_note;  ///< The length as it is engraved, dot included.
    std::optional<int> triplet;    ///< Which of the bar's triplets it belongs to, from 0.
    std::vector<Note> notes;       ///< Lowest string first.
    Sustain sustain = Sustain::plain;
    bool staccato = false;
    bool accent = false;

    Ticks length() const { return triplet ? written * 2 / 3 : written; }
};

struct Bar {
    std::vector<Change> changes;  ///< The first starts with the bar.
    std::vector<Event> events;    ///< They fill the bar. None: the bar is the learner's to fill.
    Location location;
    std::string remark;  ///< A word or two over the bar, such as "box 2".
};

/// Both `shuffle` and `straight` are in 4/4.
enum class Feel { shuffle, straight, twelve_eight };
enum class Groove { blues, jazz, rumba, funk, walking };
enum class Tone { clean, overdrive };

struct Score {
    Key key;
    int tempo = 80;  ///< Beats a minute; every bar has four beats.
    Feel feel = Feel::shuffle;
    Groove groove = Groove::blues;
    Tone tone = Tone::clean;
    std::vector<Bar> bars;
    Location location;

    static constexpr int beats_per_bar = 4;
    Ticks beat() const { return feel == Feel::twelve_eight ? 3 * eighth_note : quarter_note; }
    Ticks bar_length() const { return beats_per_bar * beat(); }
};

/// A chord shape or a scale on a piece of the neck.
struct Diagram {
    enum class Kind { chord, scale };

    struct Dot {
        int string = 1;
        int fret = 0;
        std::optional<int> finger;
    };

    Kind kind = Kind::chord;
    Words name;
    NoteName root;
    std::vector<Dot> dots;
};

/// One page of a sheet.
struct Page {
    enum class Numerals { hidden, shown };

    Score score;
    std::vector<Diagram> diagrams;
    std::optional<Words> caption;
    Numerals numerals = Numerals::hidden;  ///< Roman numerals beside the chord symbols.
};

struct Sheet {
    Words label;
    std::array<Page, 2> pages;
};

}  // namespace woodshed::authoring
