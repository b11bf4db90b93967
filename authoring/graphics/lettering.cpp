/*
 * Sets labels through `text`, either centred on a point or shrunk until they fit a box.
 */
#include "authoring/graphics/lettering.h"

namespace woodshed::authoring {

Drawing text_at(std::string_view label, Point centre, TextStyle style) {
    style.across = Align::centre;
    // A label wider than the stage would wrap, and at the default leading two lines overflow this
    // height and throw.
    return text(label, around(centre, stage_area.width, 2 * style.size), style);
}

Drawing fitted_text(const Words& words, const Rect& box, TextStyle style) {
    // Only the height is tried, so a single word that is too wide still makes `text` throw.
    while (style.size > smallest_text && measure(words, box.width, style).height > box.height) {
        --style.size;
    }
    return text(words, box, style);
}

}  // namespace woodshed::authoring
