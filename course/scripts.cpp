/*
 * Chooses the script for a clip from the movie it belongs to and then from its class name.
 * `script_for` settles the kind of movie first, because the same class name can mean different
 * things in different movies, and hands over to one helper for each kind. The helpers build a new
 * script, or return null for a class they do not know. The order of the tests matters, since the
 * last helper takes whatever movie is left.
 */
#include "course/scripts.h"

#include "course/clips/audio_button.h"
#include "course/clips/item_list.h"
#include "course/clips/lesson_item.h"
#include "course/menu/course_menu.h"
#include "course/menu/info_panel.h"
#include "course/menu/page_panels.h"
#include "course/start/start_screens.h"
#include "course/tips/tips_item.h"

namespace woodshed::course {
namespace {

using Script = std::unique_ptr<Clip>;
using std::make_unique;

Script start_script(std::string_view class_name) {
    if (class_name == "start_screen") {
        return make_unique<StartScreen>();
    }
    if (class_name == "language_menu") {
        return make_unique<LanguageMenu>();
    }
    return class_name == "PRIVACYPOLICY_4" ? make_unique<PrivacyPanel>() : nullptr;
}

Script menu_script(const Language& language, std::string_view class_name,
                   const Services& services) {
    if (class_name == "course_menu") {
        return make_unique<CourseMenu>(language.code, services.advertising, services.trace);
    }
    if (class_name == "clip_info") {
        return make_unique<InfoPanel>();
    }
    if (class_name == menu_audio_class.name) {
        return make_unique<AudioButton>(menu_audio_class);
    }
    // Page panels come last; their lookup also supplies the null for an unknown class.
    return page_panel(class_name);
}

Script lesson_script(const LessonMovie& lesson, std::string_view class_name,
                     const Services& services) {
    if (class_name == "content") {
        return make_unique<ItemList>(list_entries(lesson), services.trace);
    }
    for (const AudioClass& audio_class : lesson_audio_classes) {
        if (class_name == audio_class.name) {
            return make_unique<AudioButton>(audio_class);
        }
    }
    // Any sheet number matches here, whereas `menu_script` treats `mc_guit_109` as a panel.
    return class_name.starts_with("mc_guit_") ? make_unique<LessonItem>() : nullptr;
}

Script tips_script(std::string_view class_name, const Services& services) {
    std::vector<ListEntry> entries;
    // Entries gather until one matches. The name `content` is compared only after the loop, when
    // the list holds all twenty.
    for (const Tip& tip : tips) {
        entries.push_back(tip.list_entry());
        if (class_name == entries.back().item_class) {
            // `TipsItem` keeps a reference to its tip, which is sound because `tips` is a static
            // table and not a local copy.
            return make_unique<TipsItem>(tip);
        }
    }
    return class_name == "content" ? make_unique<ItemList>(entries, services.trace) : nullptr;
}

}  // namespace

std::unique_ptr<Clip> script_for(std::string_view movie_path, std::string_view class_name,
                                 const Services& services) {
    if (class_name.empty()) {
        return nullptr;
    }
    if (movie_path == start_movie || movie_path == language_movie) {
        return start_script(class_name);
    }
    for (const Language& language : languages) {
        // For the code `ing` the path is `2ing`.
        if (movie_path == language.course_menu()) {
            return menu_script(language, class_name, services);
        }
    }
    // Tested before the lesson lookup, so lesson and tips movies share this root.
    if (class_name == "content_root") {
        return make_unique<ContentRoot>();
    }
    if (const LessonMovie* lesson = find_lesson(movie_path)) {
        return lesson_script(*lesson, class_name, services);
    }
    // No path check guards this: a movie that is no lesson is taken for a tips movie.
    return tips_script(class_name, services);
}

}  // namespace woodshed::course
