/*
 * Writes one spelt event as LilyPond text for the staff. on_staff gathers the grace heads, the
 * unbent heads and the main heads of a chord in separate strings, with the signs that follow its
 * length in a fourth. The line into a slide goes to whichever head comes first. lilypond_name and
 * articulations are also of use outside the staff.
 */
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "authoring/engraving/parts.h"
#include "authoring/score/theory.h"

namespace woodshed::authoring {
namespace {

/// LilyPond's unmarked octave begins six steps under the middle line.
std::string octave_marks(int step) {
    // The 6.0 keeps the division from truncating, so that floor rounds down below zero too. With
    // seven letters, step 1 gives 1 and one quote, step -6 gives 0 and no mark, and step -7 gives
    // -1 and one comma.
    const int octaves = static_cast<int>(std::floor((step + 6.0) / letter_count));
    return std::string(std::abs(octaves), octaves < 0 ? ',' : '\'');
}

std::string head(const SpeltNote& note, Pitch pitch) {
    return fmt::format("\\on {} {}{}", note.string, lilypond_name(pitch.name),
                       octave_marks(pitch.step));
}

/// The line that leads to the first head of a slide, after any grace note.
std::string glide(const SpeltNote& note) {
    const bool slides =
        note.grace ? note.grace->into == Attack::slide : note.attack == Attack::slide;
    return slides ? "\\linked 2.4 #(glide) " : "";
}

// Halving as integers drops the remainder, so a change of bend within the same half does not
// count.
bool bends_in_time(const Note& note) {
    return note.attack == Attack::tied &&
           static_cast<int>(note.bend_from) / 2 != static_cast<int>(note.bend) / 2;
}

std::string main_head(const SpeltNote& note) {
    // The pointed slur wins over the glide here, since unbent_head has already put the glide on
    // the earlier head.
    std::string text =
        note.unbent || bends_in_time(note) ? "\\linked 0 #(pointed-slur) " : glide(note);
    if (note.bend == Bend::quarter && note.bend_from == Bend::none) {
        text += "\\marked #(curl) ";
    }
    if (note.dead) {
        text += "\\tweak style #'cross ";
    }
    // The tie is written on the head, not after the chord, so that the other strings can be struck
    // anew.
    return text + head(note, note.sounding) + (note.next == Attack::tied ? "~ " : " ");
}

std::string unbent_head(const SpeltNote& note, Pitch pitch) {
    // An unbent head belongs to a note that is not tied, so a bend to start from means that the
    // string was bent before it was struck.
    const bool pre_bent = note.bend_from != Bend::none;
    return glide(note) + (pre_bent ? "\\parenthesize " : "") + head(note, pitch) + ' ';
}

}  // namespace

std::string lilypond_name(NoteName name) {
    std::string text(1, static_cast<char>(name.letter - 'A' + 'a'));
    // B flat becomes "bes", and F double sharp "fisis".
    for (int i = 0; i < std::abs(name.sharps); ++i) {
        text += name.sharps > 0 ? "is" : "es";
    }
    return text;
}

std::string articulations(const Event& event) {
    return fmt::format("{}{}", event.staccato ? "-." : "", event.accent ? "->" : "");
}

Written on_staff(const SpeltEvent& event) {
    Written written;
    for (const SpeltNote& note : event.notes) {
        written.grace += note.adorning ? head(note, *note.adorning) + ' ' : "";
        written.unbent += note.unbent ? unbent_head(note, *note.unbent) : "";
        written.notes += main_head(note);
    }
    if (event.has_grace()) {
        // The phrasing slur opens on the grace chord and must close on the main one, so both
        // halves hang on the same test.
        written.grace = fmt::format("\\graceNotes <{}>8\\(", written.grace);
        written.signs += "\\)";
    }
    if (event.has_unbent()) {
        written.unbent = fmt::format("\\bentFrom <{}>8", written.unbent);
    }
    written.signs += fmt::format("{}{}{}", event.closes_slur ? ")" : "",
                                 event.opens_slur ? "(" : "", articulations(event.event));
    return written;
}

}  // namespace woodshed::authoring
