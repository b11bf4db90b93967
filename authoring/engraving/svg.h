#pragma once

#include <string_view>

#include "authoring/graphics/drawing.h"

namespace woodshed::authoring {

/// Reads the little of SVG that `pdftocairo` makes of engraved music: glyphs, fills and strokes.
/// Black, white, red and grey become the palette's ink, paper, rust and pencil.
Drawing read_svg(std::string_view svg);

}  // namespace woodshed::authoring
