#pragma once

#include "platform/movie/geometry.h"

// The colours and measures that every screen shares.

namespace woodshed::authoring {

namespace palette {
inline constexpr Colour clear{0x00000000};
inline constexpr Colour night = stage_background;
inline constexpr Colour bar{0x19233aff};
inline constexpr Colour card{0x212e4cff};
inline constexpr Colour steel{0x62749cff};   ///< Rules and scroll bars; too dim for text.
inline constexpr Colour mist{0xa3b0ccff};    ///< Captions on the dark colours.
inline constexpr Colour silver{0xd3daeaff};  ///< Running text on the dark colours.
inline constexpr Colour cream{0xf7f2e6ff};   ///< Titles on the dark colours.
inline constexpr Colour amber{0xf2a93bff};
inline constexpr Colour paper{0xfbf6eaff};
inline constexpr Colour ink{0x141a28ff};     ///< On paper and on amber.
inline constexpr Colour pencil{0x565d6eff};  ///< Captions on paper.
inline constexpr Colour rust{0xa8480fff};    ///< The accent on paper.
inline constexpr Colour rosewood{0x3b2619ff};
inline constexpr Colour fret_wire{0x8f939cff};
inline constexpr Colour string{0xd9c8a2ff};
}  // namespace palette

inline constexpr double finger_size = 48;  ///< No control is smaller.
inline constexpr double icon_size = 24;
inline constexpr double margin = 12;
inline constexpr double corner_radius = 10;

/// The bar with the back arrow, which belongs to the menu; a content movie leaves it free.
inline constexpr Rect top_bar{0, 0, stage_area.width, 56};

/// The home icon of the start screen shows here, unless a back arrow covers it.
inline constexpr Rect top_corner{0, 0, top_bar.height, top_bar.height};

/// What an open item covers.
inline constexpr Rect below_top_bar =
    Rect::between({0, top_bar.bottom()}, {stage_area.right(), stage_area.bottom()});

inline constexpr Rect bottom_bar{0, stage_area.bottom() - 64, stage_area.width, 64};

/// The menu's guidance on an open movie, and under it that movie's list.
inline constexpr Rect guidance_area{16, top_bar.bottom() + 6, stage_area.width - 32, 100};
inline constexpr Rect list_area =
    Rect::between({0, guidance_area.bottom() + 4}, {stage_area.right(), stage_area.bottom()});

}  // namespace woodshed::authoring
