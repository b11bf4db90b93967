#pragma once

#include <string_view>

#include "authoring/graphics/drawing.h"
#include "authoring/source/source_error.h"

namespace woodshed::authoring {

enum class Typeface { regular, semibold, bold, slab };
enum class Align { start, centre, end };

struct TextStyle {
    Typeface typeface = Typeface::regular;
    double size = 14;
    Colour colour;
    Align across = Align::start;
    Align down = Align::centre;
    double leading = 1.35;  ///< From one baseline to the next, as a share of the size.
    double tracking = 0;    ///< Extra space between letters, in stage units.
};

/// `words` set as outlines in `box`, wrapped at spaces. Throws a `SourceError` if they overflow
/// the box or need a glyph that the typeface lacks.
Drawing text(const Words& words, const Rect& box, const TextStyle& style);

/// The same for text that the compiler makes up itself, such as a number.
Drawing text(std::string_view label, const Rect& box, const TextStyle& style);

/// The room that `words` take when wrapped to `width`, from the origin.
Rect measure(const Words& words, double width, const TextStyle& style);

/// The Material icon of that name, such as "arrow_back", in a square `size` wide.
Drawing icon(std::string_view name, Point centre, double size, Colour colour);

}  // namespace woodshed::authoring
