#pragma once

#include <string>

#include "authoring/engraving/engraver.h"
#include "authoring/engraving/spelling.h"

// One event as LilyPond text, in the commands of commands.ily and the signs of signs.ily.

namespace woodshed::authoring {

/// What stands before and after the event's length, which is the same in every part.
struct Written {
    std::string grace;   ///< An eighth long, if the event has a grace note.
    std::string unbent;  ///< An eighth long, if the event begins with a bend.
    std::string notes;
    std::string signs;
};

/// How a note that is merely tied over repeats its number. Brackets have no room in a ring.
enum class TiedNumbers { hidden, bracketed, bare };

std::string lilypond_name(NoteName name);

Written on_staff(const SpeltEvent& event);
Written in_tablature(const SpeltEvent& event, TiedNumbers tied_numbers);

/// The staccato dot and the accent, which go with whichever part shows the rhythm.
std::string articulations(const Event& event);

}  // namespace woodshed::authoring
