/*
 * Describes the tips demonstrations as data: where each one's sections start, and the frames at
 * which it loops, is removed or runs out. `TipsItem` steers playback by these frames, and the list
 * entries give the control and class names that tie a row to its clip.
 */
#pragma once

#include <array>
#include <span>
#include <vector>

#include "course/clips/clip_tables.h"

namespace woodshed::course {

inline constexpr int tips_module_count = 2;
inline constexpr double tips_frame_rate = 12;

// Module 1 in `ing` gives `mods/1mod_ing`.
inline std::string tips_movie(int module, std::string_view language_code) {
    return "mods/" + std::to_string(module) + "mod_" + std::string{language_code};
}

/// The frames that every tip shares.
namespace tip_frame {
inline constexpr Frame intro = 1;
inline constexpr Frame lead_in = 5;
inline constexpr Frame first_section = 9;
}  // namespace tip_frame

inline std::string section_control(int section) {
    return "btn_av_" + std::to_string(section);
}

/// One demonstration. Every tips movie holds these twenty: ten pieces, each slow and fast.
struct Tip {
    enum class Pace { slow, fast };

    int number;
    Pace pace;
    std::array<Frame, 8> section_frames;  ///< Zero beyond the last section.
    // Entering this frame sends playback back to frame 9, so the sections repeat.
    Frame loop_frame;
    Frame removal_frame;
    // Lies beyond `removal_frame` in every row, so a jump here passes over the removal.
    Frame tail_frame;

    // Counts up to the first zero: slow tip 1 holds 9 and 169, so the span has two frames. Tip 6
    // fills all eight places, and there the size test ends the loop. The span points into this tip
    // and must not outlive it.
    constexpr std::span<const Frame> section_starts() const {
        std::size_t count = 0;
        while (count < section_frames.size() && section_frames[count] != 0) {
            ++count;
        }
        return {section_frames.data(), count};
    }

    // A slow and a fast row share each number, so the suffix on both names is what tells them
    // apart.
    ListEntry list_entry() const {
        const char* const twin = pace == Pace::fast ? "_copy" : "";
        return {list_button(number) + twin, item_class(number) + twin};
    }
};

// Every row starts its sections at 9, the shared `first_section`, and keeps loop, removal and tail
// in rising order.
inline constexpr auto tips = [] {
    constexpr auto slow = Tip::Pace::slow;
    constexpr auto fast = Tip::Pace::fast;
    return std::array<Tip, 20>{{
        {1, slow, {9, 169}, 329, 335, 336},
        {2, slow, {9, 88, 168, 248, 328, 408}, 489, 495, 496},
        {3, slow, {9, 88, 168, 248, 328, 408}, 489, 495, 496},
        {4, slow, {9, 104, 200, 296, 392, 488}, 585, 590, 596},
        {5, slow, {9, 104, 200, 296, 392, 488}, 585, 590, 596},
        {6, slow, {9, 80, 152, 224, 296, 368, 440, 512}, 585, 590, 591},
        {7, slow, {9, 56, 104, 152, 200, 248, 296, 344}, 393, 395, 396},
        {8, slow, {9, 80, 152, 224}, 297, 300, 301},
        {9, slow, {9, 104, 200, 296, 392, 488}, 585, 590, 591},
        {10, slow, {9, 56, 104, 152, 200, 248}, 297, 300, 301},
        {1, fast, {9, 87}, 169, 175, 176},
        {2, fast, {9, 47, 87, 127, 167, 207}, 249, 255, 256},
        {3, fast, {9, 47, 87, 127, 167, 207}, 249, 255, 256},
        {4, fast, {9, 55, 103, 151, 199, 247}, 297, 305, 306},
        {5, fast, {9, 55, 103, 151, 199, 247}, 297, 305, 306},
        {6, fast, {9, 43, 79, 115, 151, 187, 223, 259}, 297, 305, 306},
        {7, fast, {9, 31, 55, 79, 103, 127, 151, 175}, 201, 205, 206},
        {8, fast, {9, 43, 79, 115}, 153, 157, 158},
        {9, fast, {9, 55, 103, 151, 199, 247}, 297, 301, 302},
        {10, fast, {9, 32, 55, 80, 104, 128}, 153, 157, 158},
    }};
}();

}  // namespace woodshed::course
