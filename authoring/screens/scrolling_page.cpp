#include "authoring/screens/scrolling_page.h"

#include "authoring/screens/panel_parts.h"

namespace woodshed::authoring {

void ScrollingPage::add(Drawing row, double height) {
    // A clip of its own, so that a long page stays within the reach of the movie's grid.
    Timeline clip{std::string_view{}};
    clip.draw(clip.all_frames(), std::move(row));
    m_rows.place(m_rows.all_frames(), std::move(clip), {page_area.x, m_height});
    m_height += height;
}

void ScrollingPage::show(Timeline& panel, FrameRange frames) const {
    constexpr Rect window =
        Rect::between(below_top_bar.origin(), {stage_area.right(), above_footer.bottom()});
    panel.scroll(frames, m_rows, {window, m_height, palette::steel});
}

}  // namespace woodshed::authoring
