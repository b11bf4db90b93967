#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/movie/frame.h"

namespace woodshed::course {

inline constexpr std::string_view start_movie = "start";
inline constexpr std::string_view language_movie = "1bis";

/// The frames of the start screen, and of the language menu.
namespace start_frame {
inline constexpr Frame wiring = 1;
inline constexpr Frame fixed = 5;  ///< Where every tap of a loader slot leaves the screen.
}  // namespace start_frame

namespace privacy_frame {
inline constexpr Frame shown = 1;
inline constexpr Frame dismissed = 5;
}  // namespace privacy_frame

struct Language {
    std::string_view button;
    std::string_view code;

    std::string course_menu() const { return "2" + std::string{code}; }
};

inline constexpr std::array<Language, 5> languages{{
    {"button_a", "ing"},
    {"button_b", "esp"},
    {"button_c", "port"},
    {"button_d", "fran"},
    {"button_e", "ital"},
}};

}  // namespace woodshed::course
