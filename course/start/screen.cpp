/*
 * Wires each slot's button to open its movie on one tap and remove it on the next.
 */
#include "course/start/screen.h"

#include <utility>

namespace woodshed::course {
namespace {

void unload(LoaderSlot& slot) {
    if (Loader* loader = std::exchange(slot.loader, nullptr)) {
        loader->remove_from_parent();
    }
}

}  // namespace

void Screen::wire_slots() {
    for (LoaderSlot& slot : m_slots) {
        // The handler keeps this address, so `m_slots` must not grow or be reordered after wiring.
        on_tap(slot.button, &Screen::toggle, &slot);
        unload(slot);
    }
}

void Screen::toggle(LoaderSlot* slot) {
    if (slot->loader) {
        unload(*slot);
    } else {
        slot->loader = &add_child(std::make_unique<Loader>());
        slot->loader->load(slot->movie);
    }
    go_to_and_stop(slot->fixed_frame);
}

}  // namespace woodshed::course
