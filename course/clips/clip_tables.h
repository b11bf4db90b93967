#pragma once

#include <string>
#include <string_view>

#include "platform/movie/frame.h"

namespace woodshed::course {

/// The frames of the root of every lesson, assignment and tips movie.
namespace content_frame {
inline constexpr Frame list = 1;
inline constexpr Frame item = 5;
}  // namespace content_frame

namespace list_button_frame {
inline constexpr Frame normal = 1;
inline constexpr Frame marked = 2;
}  // namespace list_button_frame

/// A list button, and the class of the item clip that it opens.
struct ListEntry {
    std::string button;
    std::string item_class;
};

inline std::string list_button(int position) {
    return "btn_lista_" + std::to_string(position);
}

inline std::string item_class(int item) {
    return "mc_guit_" + std::to_string(item);
}

/// One page of a sheet: its frames, and the controls that lead between them.
struct SheetPage {
    Frame page;
    Frame phone_view;
    Frame tablet_view;
    std::string_view turn;  ///< Leads to the other page.
    std::string_view zoom_phone;
    std::string_view zoom_tablet;
    std::string_view enlarged;  ///< Either enlarged view, which leads back to the page.
};

namespace sheet {
inline constexpr SheetPage page_1{
    1, 3, 4, "btn_next", "btn_zoom", "btn_zoom_tablet", "movieClip_52"};
inline constexpr SheetPage page_2{
    5, 6, 7, "btn_prev", "btn_zoom_2", "btn_zoom_tablet_2", "movieClip_53"};
inline constexpr Frame removal_frame = 10;
}  // namespace sheet

namespace audio_frame {
inline constexpr Frame idle = 1;
inline constexpr Frame first_playing = 12;
}  // namespace audio_frame

/// A class of audio button. They differ only in how long they play.
struct AudioClass {
    std::string_view name;
    int item;  ///< The item number in the name.
    Frame last_frame;
};

}  // namespace woodshed::course
