/*
 * Builds a panel whose pages are frames of a single timeline. The closed frame holds the tab
 * button, and each page frame holds a title, a remark, a back control and cards for the apps that
 * the table assigns to it. The first page also links to the other two from its bottom row.
 */
#include "authoring/graphics/lettering.h"
#include "authoring/screens/panel_parts.h"
#include "authoring/screens/panels.h"
#include "course/menu/panel_tables.h"

namespace woodshed::authoring {
namespace {

using course::more_apps_pages;
using course::OtherApp;

constexpr Rect remark_area{page_area.x, page_area.y, page_area.width, 24};
constexpr Grid rows{Rect::between({page_area.x, remark_area.bottom() + margin},
                                  {page_area.right(), page_area.bottom()}),
                    1, 3, 10};

// Works on a copy, so the shared table stays whole. The apps keep their order in the table, and a
// page without apps gives an empty list.
std::vector<OtherApp> apps_on(Frame page) {
    std::vector<OtherApp> apps(course::other_apps.begin(), course::other_apps.end());
    std::erase_if(apps, [page](const OtherApp& app) { return app.page != page; });
    return apps;
}

Drawing store_link(const OtherApp& app, const Words& label, const Rect& area) {
    // The badge spans 20 to 100 from the card's left edge, the name starts at 118 and ends 12
    // before the right edge.
    const Rect badge = around({area.x + 60, area.centre().y}, 80, 80);
    const Rect name{badge.right() + 18, badge.y + 14, area.right() - badge.right() - 30, 26};
    return card(area) + rounded(badge, 18, palette::night) +
           text_at(app.name.substr(0, 1), badge.centre(), {Typeface::slab, 40, palette::amber}) +
           text(app.name, name, style::title) +
           text(label, name.moved({0, name.height}), style::body) +
           icon("open_in_new", {area.right() - 26, area.y + 26}, icon_size, palette::amber);
}

/// Leads to a further page, and names the apps on it.
Drawing page_link(Frame page, const Words& label, const Rect& area) {
    Column column{area.inset(16, 24)};
    column.write(label, style::heading);
    column.skip(10);
    // The names come from the same filter that fills the page, so the link and the page it leads
    // to agree.
    for (const OtherApp& app : apps_on(page)) {
        column.skip(gutter);
        column.write({std::string{app.name}});
    }
    return card(area) + column.drawing() +
           icon("chevron_right", {area.right() - 22, area.y + 34}, icon_size, palette::amber);
}

void add_page(Timeline& panel, Frame page, const Source& words) {
    panel.draw({page}, titled_page(words["overline"].words(), words["title"].words()) +
                           text(words["text"].words(), remark_area, style::body));
    panel.control("movieClip_11_ing", {page}, corner_button());
    // The grid has three rows and does not check the index, so a fourth app would land below the
    // page. On the first page the links take the last row, which leaves room for two apps.
    for (int row = 0; const OtherApp& app : apps_on(page)) {
        panel.control(app.control, {page},
                      store_link(app, words["link"].words(), rows.cell(row++)));
    }
}

}  // namespace

Timeline more_apps_panel(const Source& words) {
    // The binding needs exactly three pages; a table of another length does not compile.
    const auto [first, second, third] = more_apps_pages;
    Timeline panel("CLIPMASCOSASESP_30", third);
    panel.raise_from(first);
    panel.control("movieClip_6", {course::closed_frame}, tab_button(Tab::more, words));
    for (const Frame page : more_apps_pages) {
        add_page(panel, page, words);
    }
    // Cuts the last row into two columns, keeping the gap used between the rows.
    const Grid links{rows.cell(rows.rows - 1), 2, 1, rows.gap};
    const Words label = words["group"].words();
    panel.control("btn_guit", {first}, page_link(second, label, links.cell(0)));
    panel.control("btn_lec", {first}, page_link(third, label, links.cell(1)));
    return panel;
}

}  // namespace woodshed::authoring
