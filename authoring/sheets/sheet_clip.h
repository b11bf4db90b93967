#pragma once

#include <array>
#include <vector>

#include "authoring/engraving/engraver.h"
#include "authoring/graphics/timeline.h"

namespace woodshed::authoring {

/// A sheet in its place in the course.
struct Item {
    int item;            ///< Counted through the whole course.
    std::string number;  ///< As the learner reads it, such as "7.3".
    Sheet sheet;
};

/// What `sheet_clip` needs engraved: each page as page, phone view and tablet view.
std::vector<EngravingRequest> views_of(const Sheet& sheet);

inline constexpr std::size_t views_per_page = 3;
inline constexpr std::size_t views_per_sheet = 2 * views_per_page;

/// The item clip, from the engravings of `views_of` and each page's audio button.
Timeline sheet_clip(const Item& item, std::span<const Drawing, views_per_sheet> engravings,
                    std::array<Timeline, 2> audio_buttons);

}  // namespace woodshed::authoring
