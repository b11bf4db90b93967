#pragma once

#include <array>
#include <string_view>

#include "course/clips/clip_tables.h"

// The panels of a course menu.

namespace woodshed::course {

/// Every panel starts, and rests, on this frame.
inline constexpr Frame closed_frame = 1;

/// The open frame of the devices, audio-info and note panels.
inline constexpr Frame unfolded_frame = 5;

/// `clip_info`
namespace info_frame {
inline constexpr Frame information = 5;
inline constexpr Frame example = 10;
inline constexpr Frame pattern = 15;
inline constexpr Frame keys = 20;
}  // namespace info_frame

/// `CLIPINFO2_34`
inline constexpr std::array<Frame, 4> info_pages{5, 10, 15, 20};

/// `mc_guit_109` and `CLIPGUIT109INFO2_55`
inline constexpr std::array<Frame, 2> two_pages{1, 5};

/// `CLIPMASCOSASESP_30`
inline constexpr std::array<Frame, 3> more_apps_pages{2, 5, 10};

/// A link of the more-apps panel.
struct OtherApp {
    Frame page;
    std::string_view control;
    std::string_view name;
};

inline constexpr std::array<OtherApp, 8> other_apps{{
    {more_apps_pages[0], "btn_pro", "Quorvane"},
    {more_apps_pages[0], "btn_vot", "Dellimoor"},
    {more_apps_pages[1], "btn_1", "fennatide"},
    {more_apps_pages[1], "btn_2", "Ostrevik"},
    {more_apps_pages[1], "btn_3", "Halvestra"},
    {more_apps_pages[2], "btn_1", "Mirrowen"},
    {more_apps_pages[2], "btn_2", "Tessivar"},
    {more_apps_pages[2], "btn_3", "Wendlecroft"},
}};

inline constexpr AudioClass menu_audio_class{"CLIPAUDIO109_14", 109, 135};

}  // namespace woodshed::course
