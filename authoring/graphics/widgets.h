#pragma once

#include "authoring/graphics/text.h"
#include "authoring/graphics/theme.h"

// The looks of controls that several screens share.

namespace woodshed::authoring {

Drawing card(const Rect& area, Colour colour = palette::card);

/// A bare icon with a finger's room around it.
Drawing icon_button(std::string_view name, Point centre, Colour colour);

/// An icon on an amber disc: the one thing to do on a screen.
Drawing round_button(std::string_view name, Point centre, double diameter);

}  // namespace woodshed::authoring
