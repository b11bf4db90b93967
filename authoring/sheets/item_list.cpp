/*
 * Lays out the rows of a scrolling list and builds the root timeline that shows it. Drawings and
 * buttons gather in one content timeline, at coordinates counted from the top of the list. The
 * scroll height comes from the row count given at construction, not from the buttons added, so the
 * two have to agree.
 */
#include "authoring/sheets/item_list.h"

#include "authoring/graphics/widgets.h"
#include "course/clips/clip_tables.h"

namespace woodshed::authoring {

ItemList::ItemList(int row_count, double row_height)
    : m_row_count{row_count}, m_row_height{row_height} {}

Rect ItemList::row(int index) const {
    return {margin, index * (m_row_height + row_gap), list_area.width - 2 * margin, m_row_height};
}

void ItemList::draw(Drawing drawing) {
    m_content.draw(m_content.all_frames(), std::move(drawing));
}

// Calls face twice before it returns, once for each set of colours, and keeps only the drawings,
// so a face may capture local variables by reference.
void ItemList::add_button(std::string_view name, const Rect& area,
                          const std::function<Drawing(const CardColours&)>& face) {
    namespace frame = course::list_button_frame;
    const auto look = [&](const CardColours& colours) {
        // From its own corner, so that a long list stays within the reach of the movie's grid.
        return (card(area, colours.card) + face(colours)).moved(area.origin() * -1);
    };
    Timeline button({}, frame::marked);
    button.animate({}, {{frame::normal, look(plain_card)}, {frame::marked, look(marked_card)}},
                   frame::marked);
    m_content.place(m_content.all_frames(), std::move(button), area.origin(), name);
}

Timeline ItemList::content_root() const {
    Timeline root("content_root", course::content_frame::item);
    root.draw(root.all_frames(), rectangle(list_area, palette::night));
    root.scroll(root.all_frames(), m_content,
                {list_area, row(m_row_count - 1).bottom() + margin, palette::steel});
    return root;
}

}  // namespace woodshed::authoring
