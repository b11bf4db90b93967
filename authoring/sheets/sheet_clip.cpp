/*
 * Turns a sheet of two pages into one clip, in two passes. `views_of` first asks for three
 * engravings a page, and `sheet_clip` later takes the finished drawings back in that same order,
 * so the two must change together. For each page a `PageLayout` then puts the page, its two
 * enlarged views and one audio button on the frames listed in `sheet_pages`. Both passes work out
 * the diagram row from the same page, which is what keeps the engraved music clear of the
 * diagrams.
 */
#include "authoring/sheets/sheet_clip.h"

#include <algorithm>

#include "authoring/engraving/layout.h"
#include "authoring/sheets/audio_button.h"
#include "authoring/sheets/diagrams.h"
#include "authoring/sheets/item_header.h"
#include "course/clips/clip_tables.h"

namespace woodshed::authoring {
namespace {

using course::SheetPage;

constexpr std::array sheet_pages{course::sheet::page_1, course::sheet::page_2};
constexpr HeaderColours on_paper{palette::rust, palette::ink, palette::pencil};

constexpr Rect page_area = Rect::between({8, header_area.bottom()}, {352, bottom_bar.y - 6});
constexpr Rect enlarged_area = Rect::between({4, header_area.bottom() + 2}, {356, 634});

constexpr Point in_bottom_bar(double x) {
    return {x, bottom_bar.centre().y};
}

/// Music that is at least this large can spare room for the diagrams.
constexpr double ample_staff_space = 7;
constexpr double gap_under_diagrams = 12;

EngravingRequest music_under(const Page& page, double top) {
    const Rect box = Rect::between({page_area.x, top}, {page_area.right(), page_area.bottom()});
    return {page.score, Staves::staff_and_tablature, box, page.numerals};
}

/// Diagrams take at most half of the room that the music can spare. The rest is left as air.
Rect diagram_row(const Page& page) {
    const auto row = [](double growth) {
        return Rect{page_area.x, page_area.y, page_area.width, least_diagram_height + growth};
    };
    // Gives 0 when no layout fits. The cap makes all ample layouts count as equal, so that only a
    // loss below `ample_staff_space` speaks against a taller row.
    const auto space_under = [&](const Rect& diagrams) {
        const auto layouts = layouts_for(music_under(page, diagrams.bottom() + gap_under_diagrams));
        return layouts.empty() ? 0 : std::min(layouts.front().space, ample_staff_space);
    };
    for (const double growth : {32, 16}) {
        // The test uses twice the growth that is then granted. If the staff space is 9 under the
        // least row and 7.5 under one 64 taller, both count as 7, and the row grows by 32.
        if (space_under(row(2 * growth)) >= space_under(row(0))) {
            return row(growth);
        }
    }
    return row(0);
}

// Must leave the same gap that `diagram_row` tested with, or the music gets less room than was
// found to be enough.
EngravingRequest page_view(const Page& page) {
    return music_under(page, page.diagrams.empty()
                                 ? page_area.y
                                 : diagram_row(page).bottom() + gap_under_diagrams);
}

/// Lays one page and its enlarged views on the item clip.
class PageLayout {
public:
    PageLayout(const Item& item, int index)
        : m_number{item.number},
          m_index{index},
          m_page{item.sheet.pages.at(index)},
          m_title{m_page.caption.value_or(item.sheet.label)},
          m_frames{sheet_pages.at(index)} {}

    void lay_page(Timeline& clip, const Drawing& music) const {
        const FrameRange frames{m_frames.page};
        clip.draw(frames,
                  item_title(m_number, m_title, key_tempo_and_feel(m_page.score), on_paper) +
                      swing_sign(m_page.score, palette::pencil) +
                      draw_diagrams(m_page.diagrams, diagram_row(m_page)) + music);
        clip.draw(frames, rectangle(bottom_bar, palette::bar) + page_number());
        clip.control(m_frames.zoom_phone, frames,
                     icon_button("smartphone", in_bottom_bar(32), palette::cream));
        clip.control(m_frames.zoom_tablet, frames,
                     icon_button("tablet", in_bottom_bar(84), palette::cream));
        // With two pages, one button serves both directions: forward from the first and back from
        // the second.
        clip.control(m_frames.turn, frames,
                     icon_button(m_index == 0 ? "arrow_forward_ios" : "arrow_back_ios_new",
                                 in_bottom_bar(328), palette::amber));
    }

    /// A tap anywhere on an enlarged view leads back to the page.
    void lay_views(Timeline& clip, const Drawing& phone, const Drawing& tablet) const {
        // The rectangle fills the area below the top bar, so a tap between the notes counts too.
        const Drawing ground = rectangle(below_top_bar, palette::clear) + enlarged_header();
        clip.animate(
            m_frames.enlarged,
            {{m_frames.phone_view, ground + phone}, {m_frames.tablet_view, ground + tablet}},
            m_frames.tablet_view);
    }

    /// One instance for the page and both views, so that enlarging does not stop the music.
    void lay_audio_button(Timeline& clip, Timeline button) const {
        // The tablet view needs no entry of its own: the button stays in the header slot, where
        // the phone view put it.
        clip.place({{m_frames.page, bottom_bar.centre()}, {m_frames.phone_view, header_slot}},
                   std::move(button), m_frames.tablet_view);
    }

private:
    Drawing page_number() const {
        return text_at(fmt::format("{} / {}", m_index + 1, sheet_pages.size()), in_bottom_bar(278),
                       {Typeface::regular, 15, palette::cream});
    }

    Drawing enlarged_header() const {
        // Starts clear of the zoom icon, which is 24 wide around x = 28 and so ends at 40, and
        // stops 4 short of the audio button.
        const Rect line =
            Rect::between({50, header_area.y + 8},
                          {header_slot.x - audio_button_size / 2 - 4, header_area.bottom() - 8});
        const Drawing number = text(m_number, line, {Typeface::slab, 17, on_paper.accent});
        // The number is set first and measured, because the title gets only what is left of the
        // line: a long number leaves it less room, and `fitted_text` then shrinks it.
        const Rect rest =
            Rect::between({number.bounds().right() + 8, line.y}, {line.right(), line.bottom()});
        return icon("zoom_out", {28, line.centre().y}, 24, palette::ink) + number +
               fitted_text(
                   m_title, rest,
                   {.typeface = Typeface::semibold, .colour = on_paper.title, .leading = 1.2});
    }

    std::string m_number;
    int m_index;
    // Refers into the item given to the constructor, so a layout must not outlive that item.
    const Page& m_page;
    Words m_title;
    SheetPage m_frames;
};

}  // namespace

std::vector<EngravingRequest> views_of(const Sheet& sheet) {
    std::vector<EngravingRequest> views;
    for (const Page& page : sheet.pages) {
        views.push_back(page_view(page));
        // Both enlarged views fill the same box. The phone view leaves out the staff, so its
        // tablature has the box to itself.
        views.push_back({page.score, Staves::tablature_with_rhythm, enlarged_area, page.numerals});
        views.push_back({page.score, Staves::staff_and_tablature, enlarged_area, page.numerals});
    }
    return views;
}

Timeline sheet_clip(const Item& item, std::span<const Drawing, views_per_sheet> engravings,
                    std::array<Timeline, 2> audio_buttons) {
    Timeline clip(course::item_class(item.item), course::sheet::removal_frame);
    clip.draw(clip.all_frames(), rectangle(below_top_bar, palette::paper));
    for (int index = 0; index < std::ssize(sheet_pages); ++index) {
        // Page 0 takes engravings 0 to 2 and page 1 takes 3 to 5, each as page, phone view and
        // tablet view.
        const auto views = engravings.subspan(index * views_per_page);
        const PageLayout layout(item, index);
        layout.lay_page(clip, views[0]);
        layout.lay_views(clip, views[1], views[2]);
        layout.lay_audio_button(clip, std::move(audio_buttons.at(index)));
    }
    clip.control("btn_cerrar", clip.all_frames(), icon_button("close", close_centre, palette::ink));
    return clip;
}

}  // namespace woodshed::authoring
