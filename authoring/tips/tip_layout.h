#pragma once

#include "authoring/sheets/item_header.h"
#include "course/tips/tips_table.h"

// Where the parts of an open tip lie, from top to bottom.

namespace woodshed::authoring {

inline constexpr Rect advice_area{16, header_area.bottom(), stage_area.width - 32, 58};

constexpr int section_count(const course::Tip& tip) {
    return static_cast<int>(tip.section_starts().size());
}

/// Six controls, each a finger wide, fill a row.
constexpr int control_rows(const course::Tip& tip) {
    return section_count(tip) > 6 ? 2 : 1;
}

/// The neck and the tablature share the cost of a second row of controls.
constexpr Rect neck_area(const course::Tip& tip) {
    return {0, advice_area.bottom() + 6, stage_area.width, control_rows(tip) == 1 ? 144.0 : 120.0};
}

/// Sections are counted from 0.
constexpr Rect control_area(const course::Tip& tip, int section) {
    constexpr double side = 8;
    constexpr double gap = 6;
    const int columns = section_count(tip) / control_rows(tip);
    const int rows_from_bottom = control_rows(tip) - section / columns;
    const double step = (stage_area.width - 2 * side + gap) / columns;
    return {side + section % columns * step, bottom_bar.y - rows_from_bottom * (finger_size + gap),
            step - gap, finger_size};
}

/// For the tablature, between the fret numbers and the controls.
constexpr Rect paper_area(const course::Tip& tip) {
    const Rect first = control_area(tip, 0);
    return Rect::between({first.x, neck_area(tip).bottom() + 24},
                         {stage_area.right() - first.x, first.y - 6});
}

inline constexpr double next_size = 52;
inline constexpr Point next_centre{bottom_bar.right() - margin - next_size / 2,
                                   bottom_bar.centre().y};
inline constexpr Rect beside_next = Rect::between(
    {16, bottom_bar.y + 4}, {next_centre.x - next_size / 2 - margin, bottom_bar.bottom() - 4});

}  // namespace woodshed::authoring
