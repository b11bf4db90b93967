/*
 * Builds the looks of shared controls by laying icons over discs or filling a rounded box.
 */
#include "authoring/graphics/widgets.h"

namespace woodshed::authoring {

Drawing card(const Rect& area, Colour colour) {
    return rounded(area, corner_radius, colour);
}

Drawing icon_button(std::string_view name, Point centre, Colour colour) {
    // The clear disc goes first, since a control's first fill lights up.
    return disc(centre, finger_size / 2, palette::clear) + icon(name, centre, icon_size, colour);
}

Drawing round_button(std::string_view name, Point centre, double diameter) {
    return disc(centre, diameter / 2, palette::amber) +
           icon(name, centre, diameter * 0.58, palette::ink);
}

}  // namespace woodshed::authoring
