/*
 * Turns a score into bars of events whose notes know their staff spelling, their accidentals and
 * their neighbours. spell_out has one bar at a time spelt by spell_bar, then walks its events in
 * playing order, carrying on over bar lines, while join hands ties, slurs and slides from one
 * event to the next. Accidentals are counted before join runs, and repeated fingers are dropped
 * after it. is_written_lower judges a bar by the pitches already spelt.
 */
#include "authoring/engraving/spelling.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "authoring/score/theory.h"

namespace woodshed::authoring {
namespace {

SpeltNote spell_note(const Note& note, const Harmony& harmony) {
    SpeltNote spelt{note, harmony.spell(note.sounding_pitch())};
    // A tied note is not struck again, and a quarter tone is written at the pitch of its fret, so
    // neither needs a second head.
    if (note.attack != Attack::tied && note.bend >= Bend::half) {
        spelt.unbent = harmony.spell(note.pitch());
    }
    if (note.grace) {
        spelt.adorning = harmony.spell(pitch_at(note.string, note.grace->fret));
        spelt.previous_fret = note.grace->fret;
    }
    return spelt;
}

/// A tied note keeps its spelling and its vibrato, and one slur covers a whole run of unpicked
/// notes.
void join(SpeltEvent& before, SpeltEvent& after) {
    for (SpeltNote& note : after.notes) {
        const auto source = std::ranges::find(before.notes, note.string, &Note::string);
        // The link holds between neighbouring events on the same string, so a rest in between
        // breaks it.
        if (source == before.notes.end() || note.attack == Attack::picked) {
            continue;
        }
        if (note.attack != Attack::tied) {
            source->next = note.attack;
            note.previous_fret = source->fret;
        } else if (source->sounding_pitch() == note.sounding_pitch()) {
            // A tied note whose pitch moves, as in a bend, gets neither the tie nor the old
            // spelling. Vibrato carries on while the bend is unchanged, and passes down a chain of
            // ties because `after` becomes `before` in the next call.
            source->next = Attack::tied;
            note.sounding = source->sounding;
            note.vibrato = note.vibrato || (source->vibrato && source->bend == note.bend);
        }
    }
    if (std::ranges::any_of(after.notes, &SpeltNote::is_slurred)) {
        // With A picked and B and C slurred, the first call opens at A and closes at B. The second
        // finds B closing, so it clears that mark, opens nothing, and closes at C.
        before.opens_slur = !before.closes_slur;
        before.closes_slur = false;
        after.closes_slur = true;
    }
}

/// Follows the accidentals through one bar.
class Accidentals {
public:
    explicit Accidentals(const Key& key) : m_key(key) {}

    /// A dead note has no pitch, so it takes whatever is in force.
    void follow(SpeltEvent& event) {
        for (SpeltNote& note : event.notes) {
            if (note.dead) {
                note.sounding.name.sharps = in_force(note.sounding);
            }
            // Where the signature has F sharp, an F natural counts one, a second one on the same
            // step counts none, and a later F sharp counts one again.
            for (const auto& pitch : {note.adorning, note.unbent, std::optional{note.sounding}}) {
                if (pitch && pitch->name.sharps != in_force(*pitch)) {
                    m_sharps[pitch->step] = pitch->name.sharps;
                    ++event.accidentals;
                }
            }
        }
    }

private:
    int in_force(Pitch pitch) const {
        return m_sharps.contains(pitch.step) ? m_sharps.at(pitch.step)
                                             : signature_of(m_key, pitch.name.letter);
    }

    Key m_key;
    // Keyed by step, not by letter, so an accidental does not reach other octaves.
    std::map<int, int> m_sharps;
};

/// Fingers are shown when a shape is taken, not each time that it is struck.
void drop_repeated_fingers(SpeltEvent& event, std::vector<Note>& shape) {
    const auto place = [](const Note& note) {
        return std::tuple{note.string, note.fret, note.finger};
    };
    if (std::ranges::equal(event.notes, shape, {}, place, place)) {
        for (Note& note : event.notes) {
            note.finger.reset();
        }
    } else if (!event.notes.empty() && !event.notes.front().dead) {
        // The shape comes from the plain event, whose fingers are not reset. Rests and events that
        // begin with a dead note leave it alone, so a chord struck again after them still hides
        // its fingers.
        shape = event.event.notes;
    }
}

SpeltBar spell_bar(const Score& score, std::size_t bar) {
    SpeltBar spelt;
    Accidentals accidentals(score.key);
    for (const Event& event : score.bars[bar].events) {
        const Harmony harmony{score.key, chord_at(score.bars[bar], event.start)};
        spelt.push_back({event});
        for (const Note& note : event.notes) {
            spelt.back().notes.push_back(spell_note(note, harmony));
        }
        accidentals.follow(spelt.back());
    }
    return spelt;
}

}  // namespace

bool SpeltEvent::has_grace() const {
    return std::ranges::any_of(notes, [](const SpeltNote& n) { return n.adorning.has_value(); });
}

bool SpeltEvent::has_unbent() const {
    return std::ranges::any_of(notes, [](const SpeltNote& n) { return n.unbent.has_value(); });
}

// One note under the lowest step rules the whole bar out, whatever else is in it. Steps 1 to 12
// pass, and become -6 to 5 an octave down; steps 1 to 11 are not high enough to need it. A bar
// without notes gives false.
bool is_written_lower(const SpeltBar& bar) {
    constexpr int fourth_ledger_line = 12;
    constexpr int lowest_step = 1;  // An octave down, it takes one ledger line.
    bool is_high = false;
    for (const SpeltEvent& event : bar) {
        for (const SpeltNote& note : event.notes) {
            if (note.sounding.step < lowest_step) {
                return false;
            }
            is_high = is_high || note.sounding.step >= fourth_ledger_line;
        }
    }
    return is_high;
}

std::vector<SpeltBar> spell_out(const Score& score) {
    // Sized once, because `before` points into an earlier bar while later ones are filled. Growing
    // this vector, or a finished bar, would leave that pointer dangling.
    std::vector<SpeltBar> bars(score.bars.size());
    SpeltEvent* before = nullptr;
    std::vector<Note> shape;
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        bars[bar] = spell_bar(score, bar);
        for (SpeltEvent& event : bars[bar]) {
            if (before != nullptr) {
                join(*before, event);
            }
            drop_repeated_fingers(event, shape);
            before = &event;
        }
    }
    return bars;
}

}  // namespace woodshed::authoring
