#include "course/menu/course_menu.h"

#include "course/menu/catalogue.h"

namespace woodshed::course {
namespace {

std::vector<LoaderSlot> catalogue_slots(std::string_view language_code) {
    std::vector<LoaderSlot> slots;
    for (const CatalogueEntry& entry : catalogue(language_code)) {
        slots.push_back({entry.button, entry.movie, entry.open_frame});
    }
    return slots;
}

}  // namespace

CourseMenu::CourseMenu(std::string_view language_code, AdvertisingProvider& provider,
                       Listener trace)
    : Screen(catalogue_slots(language_code)),
      m_advertising(provider.connect(language_code), std::move(trace)) {}

void CourseMenu::enter(Frame frame) {
    switch (frame) {
    case menu_frame::set_up:
        m_advertising.set_up();
        break;
    case menu_frame::buttons:
        stop();
        on_tap("btn_clip_info_copy", &Clip::go_to_and_stop, menu_frame::second_information);
        wire_slots();
        break;
    case menu_frame::second_information:
        on_tap("cerrar_clip_info_copy", &Clip::go_to_and_stop, menu_frame::buttons);
        break;
    case menu_frame::closing:
        stop_all_sounds();
        break;
    case menu_frame::interstitial:
        m_advertising.show_interstitial_if_loaded();
        break;
    case menu_frame::closed:
        go_to_and_stop(menu_frame::buttons);
        break;
    default:
        for (const LoaderSlot& slot : slots()) {
            if (slot.fixed_frame == frame) {
                enter_open_frame(slot);
            }
        }
    }
}

void CourseMenu::enter_open_frame(const LoaderSlot& slot) {
    m_advertising.request_interstitial(slot.fixed_frame);

    // The closing handler runs after the slot's toggle, from the next tap on. It lasts as long
    // as the button, which the closing frames do not hold: the menu comes back to a new one.
    on_tap(slot.button, &Clip::go_to_and_play, menu_frame::closing);
}

}  // namespace woodshed::course
