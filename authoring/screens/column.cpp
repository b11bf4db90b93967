/*
 * Lays words and notes out from the top of an area downwards, by shrinking the room that is left
 * as each piece is placed. Notes are measured first and drawn afterwards, so both passes must use
 * the same width and the same two text styles, or rows would drift from their words.
 */
#include "authoring/screens/column.h"

#include <algorithm>

namespace woodshed::authoring {
namespace {

constexpr double marker_width = 40;
constexpr double indent = marker_width + 10;
constexpr double least_gap = 6;

}  // namespace

void Column::write(const Words& words, const TextStyle& style) {
    m_drawing += text(words, m_room, style::from_top(style));
    skip(measure(words, m_room.width, style).height);
}

Rect Column::take(double height) {
    const Rect taken{m_room.x, m_room.y, m_room.width, height};
    m_room = Rect::between({m_room.x, taken.bottom()}, {m_room.right(), m_room.bottom()});
    return taken;
}

void Column::write_notes(const Source& notes, std::span<const Drawing> markers) {
    const std::vector<Source> entries = notes.list(markers.size());
    const double width = m_room.width - indent;
    double slack = m_room.height;
    for (const Source& entry : entries) {
        slack -= height_of_note(entry, width);
    }
    // There is a gap above each note and half a gap below the last. With 300 units of room and
    // three notes of 65 each, the slack is 105 and the gap 105 / 3.5 = 30, leaving 15 at the foot.
    // Notes taller than the room make the gap negative, which the check below also refuses.
    const double gap = slack / (entries.size() + 0.5);
    if (gap < least_gap) {
        throw SourceError(notes.location(), "these notes are too long for their page");
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        skip(gap);
        const Rect row = take(height_of_note(entries[index], width));
        m_drawing += markers[index].moved({row.x + marker_width / 2, row.y + marker_width / 2}) +
                     note(entries[index], {row.x + indent, row.y, width, row.height});
    }
}

double height_of_note(const Source& words, double width) {
    return measure(words["head"].words(), width, style::heading).height +
           measure(words["text"].words(), width, style::body).height;
}

Drawing note(const Source& words, const Rect& area) {
    Column column{area};
    // An area shorter than its note gives no offset, so the words then start at its top.
    column.skip(std::max(0.0, area.height - height_of_note(words, area.width)) / 2);
    column.write(words["head"].words(), style::heading);
    column.write(words["text"].words());
    return column.drawing();
}

}  // namespace woodshed::authoring
