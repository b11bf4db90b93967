#pragma once

#include "authoring/graphics/widgets.h"

// Short labels, set around a point or made to fit.

namespace woodshed::authoring {

inline constexpr double smallest_text = 12;

constexpr Rect around(Point centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

/// One line, centred on a point.
Drawing text_at(std::string_view label, Point centre, TextStyle style);

/// Like `text`, but words that overflow are first tried smaller, down to `smallest_text`.
Drawing fitted_text(const Words& words, const Rect& box, TextStyle style);

}  // namespace woodshed::authoring
