/*
 * Defines the text styles of the screens and three functions that derive variants from them. Each
 * function changes one property of a copy, so the constants stay as they are and calls can be
 * nested in any order.
 */
#pragma once

#include "authoring/graphics/text.h"
#include "authoring/graphics/theme.h"

// A movie stores the alphabet anew for each typeface and size, so the screens keep to these few.

namespace woodshed::authoring::style {

inline constexpr TextStyle title{.typeface = Typeface::slab, .size = 18, .colour = palette::cream};
inline constexpr TextStyle heading{
    .typeface = Typeface::semibold, .size = 14, .colour = palette::cream};
inline constexpr TextStyle body{.size = 14, .colour = palette::silver};
inline constexpr TextStyle caption{.size = 12, .colour = palette::mist, .leading = 1.25};
inline constexpr TextStyle figure{
    .typeface = Typeface::semibold, .size = 12, .colour = palette::amber};
inline constexpr TextStyle overline{
    .typeface = Typeface::semibold, .size = 12, .colour = palette::mist, .tracking = 1};

// Changes only the colour: `in(palette::ink, heading)` is still semibold at size 14, so it adds no
// new pair of typeface and size.
constexpr TextStyle in(Colour colour, TextStyle base) {
    base.colour = colour;
    return base;
}

constexpr TextStyle centred(TextStyle base) {
    base.across = Align::centre;
    return base;
}

constexpr TextStyle from_top(TextStyle base) {
    base.down = Align::start;
    return base;
}

}  // namespace woodshed::authoring::style
