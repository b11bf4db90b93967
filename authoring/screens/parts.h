#pragma once

#include <string_view>

#include "authoring/graphics/timeline.h"
#include "authoring/graphics/widgets.h"
#include "authoring/screens/styles.h"

// What the screens are put together from.

namespace woodshed::authoring {

inline constexpr double gutter = 6;  ///< Between neighbouring tiles.

/// The part of the top bar that is right of the corner.
inline constexpr Rect title_area =
    Rect::between({top_corner.right(), 0}, {top_bar.right() - margin, top_bar.bottom()});

/// An area cut into equal cells, which count from 0 in reading order.
struct Grid {
    Rect area;
    int columns = 1;
    int rows = 1;
    double gap = gutter;

    Rect cell(int index) const;
};

/// Hides the screen below, all but its home icon.
void cover_all_but_corner(Timeline& screen, FrameRange frames);

/// The whole stage under a bar that bears a title, and an overline that says what it belongs to.
Drawing titled_page(const Words& overline, const Words& title);

/// The control in the corner of a titled page.
Drawing corner_button(std::string_view icon_name = "arrow_back");

/// A card with a label in its middle.
Drawing text_button(const Rect& area, const Words& label);

/// A card with an icon and a label side by side in its middle.
Drawing icon_and_text_button(const Rect& area, std::string_view icon_name, const Words& label);

}  // namespace woodshed::authoring
