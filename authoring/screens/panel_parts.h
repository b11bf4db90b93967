#pragma once

#include <vector>

#include "authoring/screens/column.h"
#include "authoring/screens/parts.h"

// What the panels of a course menu have in common.

namespace woodshed::authoring {

/// Under the top bar, down to the foot of the stage.
inline constexpr Rect page_area = Rect::between(
    {16, top_bar.bottom() + margin}, {stage_area.right() - 16, stage_area.bottom() - margin});

/// The row of buttons with which some pages end, and what is left above it.
inline constexpr Rect footer_area{page_area.x, page_area.bottom() - finger_size, page_area.width,
                                  finger_size};
inline constexpr Rect above_footer =
    Rect::between(page_area.origin(), {page_area.right(), footer_area.y - 8});

/// The places in the bottom bar, from the left.
enum class Tab { basics, course, practice, tools, more };

/// The control that opens a panel, labelled with the `tab` of its words.
Drawing tab_button(Tab tab, const Source& panel_words);

/// An amber button that leads on.
Drawing onward_button(const Rect& area, const Words& label, std::string_view icon_name);

/// A letter on a disc, centred on the origin: it ties a place in a figure to a note. 0 is "a".
Drawing callout(int index);
std::vector<Drawing> callouts(int count);

/// A bare icon, centred on the origin, to stand beside a note.
Drawing icon_marker(std::string_view icon_name, Colour colour = palette::amber);

}  // namespace woodshed::authoring
