#pragma once

#include <string>
#include <vector>

#include "course/lessons/lesson_table.h"
#include "course/tips/tips_table.h"

namespace woodshed::course {

inline constexpr double menu_frame_rate = 24;

/// The frames of a course menu, besides the open frames of the catalogue.
namespace menu_frame {
inline constexpr Frame set_up = 1;
inline constexpr Frame buttons = 2;
inline constexpr Frame info_panel = 3;
inline constexpr Frame second_information = 6;
inline constexpr Frame closing = 50;
inline constexpr Frame interstitial = 53;
inline constexpr Frame closed = 60;
}  // namespace menu_frame

/// A menu button, the movie that it opens, and the frame on which the menu waits meanwhile.
struct CatalogueEntry {
    enum class Kind { tips_module, lesson, assignment };

    Kind kind;
    int number;  ///< Within its kind.
    std::string button;
    std::string movie;
    Frame open_frame;
};

/// The twenty-three buttons of a language's course menu, in the order in which they are wired.
inline std::vector<CatalogueEntry> catalogue(std::string_view language_code) {
    using Kind = CatalogueEntry::Kind;
    std::vector<CatalogueEntry> entries;
    for (int module = 1; module <= tips_module_count; ++module) {
        entries.push_back({Kind::tips_module, module, "btn_tips" + std::to_string(module),
                           tips_movie(module, language_code), 36 + module});
    }
    for (const LessonMovie& movie : lesson_movies) {
        const std::string path{movie.path};
        const std::string suffix = std::to_string(movie.number) + "_blues";
        if (movie.kind == LessonMovie::Kind::lesson) {
            entries.push_back(
                {Kind::lesson, movie.number, "btn_lec" + suffix, path, 10 + movie.number});
        } else {
            entries.push_back(
                {Kind::assignment, movie.number, "btn_tar" + suffix, path, 30 + movie.number});
        }
    }
    return entries;
}

}  // namespace woodshed::course
