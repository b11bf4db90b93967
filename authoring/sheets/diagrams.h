#pragma once

#include <span>

#include "authoring/graphics/drawing.h"
#include "authoring/score/score.h"

namespace woodshed::authoring {

/// The least height in which a diagram's numbers still fit its dots.
inline constexpr double least_diagram_height = 96;

/// A diagram under its name, for paper, as large as `box` allows. Roots are rust squares.
///
/// A chord stands upright with string 6 on the left; a scale lies like tablature, string 1 on top.
Drawing draw_diagram(const Diagram& diagram, const Rect& box);

/// The diagrams side by side.
Drawing draw_diagrams(std::span<const Diagram> diagrams, const Rect& row);

}  // namespace woodshed::authoring
