/*
 * Places, fits and respells the lettering of a sheet.
 */
#include "authoring/sheets/lettering.h"

#include <regex>

namespace woodshed::authoring {

Drawing text_at(std::string_view label, Point centre, TextStyle style) {
    style.across = Align::centre;
    return text(label, around(centre, stage_area.width, 2 * style.size), style);
}

Drawing fitted_text(const Words& words, const Rect& box, TextStyle style) {
    // Stops at `smallest_text`, even if the words still overflow the box.
    while (style.size > smallest_text && measure(words, box.width, style).height > box.height) {
        --style.size;
    }
    return text(words, box, style);
}

std::string with_accidentals(const std::string& name) {
    // Needs a capital A to G or digit before the b: "Bb7b5" becomes "B♭7♭5".
    static const std::regex flat{R"((\b[A-G]|\d)b)"};
    static const std::regex sharp{"#"};
    return std::regex_replace(std::regex_replace(name, flat, "$1♭"), sharp, "♯");
}

}  // namespace woodshed::authoring
