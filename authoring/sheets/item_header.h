#pragma once

#include "authoring/graphics/lettering.h"
#include "authoring/graphics/theme.h"
#include "authoring/score/score.h"

// The strip at the top of an open sheet or tip.

namespace woodshed::authoring {

inline constexpr Rect header_area{0, top_bar.bottom(), stage_area.width, 58};
inline constexpr Point close_centre{header_area.right() - 28, header_area.centre().y};

/// Left of the close control: room for the swing sign, or for the audio button.
inline constexpr Point header_slot{close_centre.x - 54, close_centre.y};

struct HeaderColours {
    Colour accent;
    Colour title;
    Colour detail;
};

/// The item's number and title, over a line of `details`.
Drawing item_title(std::string_view number, const Words& title, std::string_view details,
                   const HeaderColours& colours);

/// Such as "B♭m · 90".
std::string key_and_tempo(const Score& score);

/// Such as "B♭m · 90 bpm · shuffle".
std::string key_tempo_and_feel(const Score& score);

/// In the header's slot, for a shuffle: two eighths equal a triplet's quarter and eighth.
Drawing swing_sign(const Score& score, Colour colour);

}  // namespace woodshed::authoring
