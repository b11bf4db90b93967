/*
 * Builds two full-stage screens, one asking for consent and one showing the names of other apps.
 * Both start from a column that runs from a chosen top down to just above the answer area, and
 * both have the same helper write an emblem, a title and paragraphs into it. The column is passed
 * by reference, so the height that the words use up is gone when the helper returns; the ad relies
 * on this to lay its names out in what is left.
 */
#include "authoring/screens/column.h"
#include "authoring/screens/movies.h"
#include "authoring/screens/parts.h"
#include "course/menu/panel_tables.h"

namespace woodshed::authoring {
namespace {

constexpr double side = 24;
constexpr Rect answer_area{side, 556, stage_area.width - 2 * side, 56};

/// An emblem, a title and paragraphs, down the middle of `column`.
Drawing announcement(Column& column, std::string_view icon_name, const Source& words) {
    // The 88 units taken are the diameter of the disc drawn below with radius 44, so the emblem
    // fills its strip from top to bottom.
    const Point centre = column.take(88).centre();
    column.skip(16);
    column.write(words["title"].words(), style::centred(style::title));
    for (const Source& paragraph : words["text"].list()) {
        column.skip(14);
        column.write(paragraph.words(), style::centred(style::body));
    }
    return disc(centre, 44, palette::card) + icon(icon_name, centre, 48, palette::amber) +
           column.drawing();
}

Column column_from(double top) {
    return Column{Rect::between({side, top}, {answer_area.right(), answer_area.y - margin})};
}

/// Bare names: they are not controls, and should not look as if they were.
Drawing app_names(const Rect& area) {
    // The row count is half the number of apps, rounded down, so two columns have a cell for each
    // name only while that number is even.
    const Grid grid{area, 2, course::other_apps.size() / 2};
    Drawing names;
    for (int index = 0; const course::OtherApp& app : course::other_apps) {
        names += text(app.name, grid.cell(index++),
                      style::centred(style::in(palette::amber, style::title)));
    }
    return names;
}

}  // namespace

Timeline consent_form(const Source& words) {
    constexpr Grid answers{answer_area, 2, 1, margin};
    Column column = column_from(120);
    Timeline form("consent_form");
    form.draw({}, rectangle(stage_area, palette::night) + announcement(column, "campaign", words));
    form.control("consent_decline", {}, text_button(answers.cell(0), words["decline"].words()));
    form.control("consent_agree", {}, text_button(answers.cell(1), words["agree"].words()));
    return form;
}

Timeline house_ad(const Source& words) {
    Column column = column_from(96);
    Drawing page = rectangle(stage_area, palette::night) + rectangle(top_bar, palette::bar) +
                   text(words["label"].words(), top_bar, style::centred(style::overline)) +
                   announcement(column, "apps", words);
    page += app_names(column.room().inset(0, side));

    Timeline ad("house_ad");
    ad.draw({}, page);
    ad.control("ad_close", {}, icon_and_text_button(answer_area, "close", words["close"].words()));
    return ad;
}

}  // namespace woodshed::authoring
