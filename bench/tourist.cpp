/*
 * Walks through the course like a scripted user. The steps go through the virtual tap(), wait()
 * and look(), so a subclass can time them or repeat them elsewhere. open_menu() comes first, and
 * each visit ends where it began, so that the next can start from there.
 */
#include "bench/tourist.h"

#include "course/start/start_tables.h"

namespace woodshed::bench {
namespace {

constexpr course::Language language = course::languages.front();

/// Long enough for the consent form to come, a movie to close, or a tip to get under way.
constexpr Seconds moment{0.6};

}  // namespace

void Tourist::open_menu() {
    tap("button_1");
    tap(language.button);
    wait(moment);
    tap("consent_decline");
    wait(moment);
    look();
}

void Tourist::see_everything() {
    for (const course::CatalogueEntry& entry : course::catalogue(language.code)) {
        // Set before the tap, so that an error names the movie that was to open.
        m_place = entry.movie;
        tap(entry.button);
        look();
        if (const course::LessonMovie* lesson = course::find_lesson(entry.movie)) {
            see_sheets(*lesson);
        } else {
            see_tips();
        }
        // The button that opened the movie also closes it.
        tap(entry.button);
        wait(moment);
        look();
    }
}

void Tourist::tap(std::string_view name) {
    if (!m_walker.tap(name)) {
        throw out_of_reach(name);
    }
    // Asks the walker directly, for an override of wait() may do more.
    m_walker.wait({});
}

std::runtime_error Tourist::out_of_reach(std::string_view name) const {
    return std::runtime_error("no finger can reach " + std::string{name} + " in " + m_place);
}

void Tourist::see_tips() {
    for (const course::Tip& tip : course::tips) {
        tap(tip.list_entry().button);
        look();
        tap("btn_next");
        wait(moment);
        tap("btn_cerrar");
    }
}

void Tourist::see_sheets(const course::LessonMovie& lesson) {
    for (const course::ListEntry& entry : course::list_entries(lesson)) {
        tap(entry.button);
        see_page(course::sheet::page_1);
        see_page(course::sheet::page_2);
        tap("btn_cerrar");
    }
}

void Tourist::see_page(const course::SheetPage& page) {
    for (const std::string_view zoom : {page.zoom_phone, page.zoom_tablet}) {
        tap(zoom);
        look();
        tap(page.enlarged);
    }
    look();
    tap("btn_audio");
    // The second page turns back to the first, where the sheet is then closed.
    tap(page.turn);
}

}  // namespace woodshed::bench
