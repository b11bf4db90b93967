/*
 * Loads the words of each screen, has its timeline built and saves the result as a movie. The
 * start screen, the language menu and the course menus use one path both for their words and for
 * their output, while the advertisements of all languages share one source.
 */
#include "authoring/screens/screens.h"

#include "authoring/screens/movies.h"
#include "course/menu/catalogue.h"
#include "course/start/start_tables.h"

namespace woodshed::authoring {
namespace {

void save_screen(Timeline root, const Folders& folders, std::string_view path) {
    save({course::menu_frame_rate, std::move(root)}, folders.output, path);
}

Source words_of(const Folders& folders, std::string_view path) {
    return Source::load(folders.source(path));
}

}  // namespace

void compile_start(const Folders& folders) {
    using course::language_movie;
    using course::start_movie;
    constexpr std::string_view privacy_page = "privacy.html";
    save_screen(start_screen(words_of(folders, start_movie)), folders, start_movie);
    save_screen(language_menu(words_of(folders, language_movie)), folders, language_movie);
    // The page goes to the output as it was read, with no layout step.
    write_file(folders.output / privacy_page, read_file(folders.sources / privacy_page));
}

void compile_menus(const Folders& folders) {
    // The examples and the advertisements are loaded once, ahead of the loop, and serve every
    // language.
    const Examples examples = make_examples(words_of(folders, "examples"), folders);
    const Source ads = words_of(folders, "ads");
    for (const course::Language& language : course::languages) {
        // A string rather than a view, because the paths below are joined with `+`.
        const std::string code{language.code};
        const std::string menu = language.course_menu();
        save_screen(course_menu(words_of(folders, menu), code, examples), folders, menu);
        save_screen(consent_form(ads[code]["consent"]), folders, "ads/consent_" + code);
        save_screen(house_ad(ads[code]["interstitial"]), folders, "ads/interstitial_" + code);
    }
}

}  // namespace woodshed::authoring
