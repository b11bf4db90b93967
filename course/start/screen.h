#pragma once

#include "platform/clip.h"
#include "platform/loader.h"

namespace woodshed::course {

/// A button that opens a movie above its screen on one tap, and closes it on the next.
struct LoaderSlot {
    std::string button;
    std::string movie;
    Frame fixed_frame;         ///< Where either tap leaves the screen.
    Loader* loader = nullptr;  ///< A child of the screen. While there is none, the next tap loads.
};

/// The root clip of a movie that opens other movies.
class Screen : public Clip {
protected:
    explicit Screen(std::vector<LoaderSlot> slots) : m_slots(std::move(slots)) {}

    const std::vector<LoaderSlot>& slots() const { return m_slots; }

    /// Gives each button its toggle, and leaves each slot ready to load.
    void wire_slots();

private:
    void toggle(LoaderSlot* slot);

    std::vector<LoaderSlot> m_slots;
};

}  // namespace woodshed::course
