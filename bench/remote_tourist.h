#pragma once

#include "bench/process.h"
#include "bench/tourist.h"
#include "bench/virtual_screen.h"
#include "hosts/desktop/picture.h"

namespace woodshed::bench {

/// Starts the real app and repeats every step in it with the mouse, making sure by the window's
/// pixels that the app has followed.
class RemoteTourist : public Tourist {
public:
    explicit RemoteTourist(VirtualScreen& screen);

    void tap(std::string_view name) override;
    void wait(Seconds time) override;
    void look() override;

    const Process& app() const { return m_app; }

private:
    /// Pauses if the app would take a tap there for the second half of a double tap.
    void take_aim(Point at);

    walk::Reachable find(std::string_view name);
    Point scroll_to(std::string_view name);
    double scale() const { return m_window.width / stage_area.width; }
    Point on_screen(Point point) const { return m_window.origin() + point * scale(); }

    VirtualScreen& m_screen;
    Process m_app{"woodshed"};
    Rect m_window;
    Point m_last_tap;
    desktop::Picture m_expected{scale()};
};

}  // namespace woodshed::bench
