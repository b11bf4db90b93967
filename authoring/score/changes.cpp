/*
 * Divides a bar evenly among the words of its chord part and turns each named place into a change
 * with its starting tick. A `.` adds no change, so the chord before it goes on.
 */
#include "authoring/score/changes.h"

#include "authoring/score/names.h"

namespace woodshed::authoring {
namespace {

Change read_change(Cursor cursor, Ticks start) {
    Change change{.start = start};
    if (!cursor.take("N.C.")) {
        change.chord = read_chord(cursor);
        change.band = cursor.take("^") ? Change::Band::stops : Change::Band::plays;
    }
    // After `N.C.` the chord stays unset and nothing more is read, so `N.C.^` is refused here.
    cursor.expect_end();
    return change;
}

/// Chords change on beats, or on eighths if every eighth has a place.
Ticks place_length(std::ptrdiff_t places, Ticks bar_length, const Location& location) {
    const int eighths = bar_length / eighth_note;
    // Zero is tested before the remainder, which would otherwise divide by it.
    if (places != eighths && (places == 0 || Score::beats_per_bar % places != 0)) {
        throw SourceError(location, "a bar has 1, 2, 4 or {} places for chords, not {}", eighths,
                          places);
    }
    return static_cast<Ticks>(bar_length / places);
}

}  // namespace

std::vector<Change> read_changes(std::string_view text, Ticks bar_length,
                                 const Location& location) {
    const auto places = split_words(text);
    const Ticks step = place_length(std::ssize(places), bar_length, location);
    // place_length has already refused an empty list, so there is a front.
    if (places.front() == ".") {
        throw SourceError(location, "a bar begins by naming its chord, even one that goes on");
    }
    std::vector<Change> changes;
    for (int place = 0; place < std::ssize(places); ++place) {
        if (places[place] != ".") {
            // In `A7 . . E7^` the step is a quarter of the bar, so E7 starts at 3 steps.
            changes.push_back(read_change({places[place], location}, place * step));
        }
    }
    return changes;
}

}  // namespace woodshed::authoring
