/*
 * Keeps two copies of the app in step: the walker's, inside this process, and the real one on the
 * virtual screen. The walker's copy tells where to click and which pixels to expect, so every tap,
 * wait and turn of the wheel must reach both.
 */
#include "bench/remote_tourist.h"

#include <cmath>
#include <thread>
#include <utility>

#include "hosts/desktop/input.h"

namespace woodshed::bench {
namespace {

Rect await_window(const VirtualScreen& screen) {
    await("the app's window", [&] { return !screen.is_blank(); });
    return screen.window();
}

bool same_colour(std::uint32_t one, std::uint32_t other) {
    // The top byte of a pixel carries no colour and may differ.
    constexpr std::uint32_t colour_bits = 0xffffff;
    return (one & colour_bits) == (other & colour_bits);
}

}  // namespace

RemoteTourist::RemoteTourist(VirtualScreen& screen)
    : m_screen(screen), m_window(await_window(screen)) {}

void RemoteTourist::tap(std::string_view name) {
    // The place is looked up before the walker taps, since the tap may take the control away.
    const Point at = scroll_to(name);
    take_aim(at);
    Tourist::tap(name);
    m_screen.click(VirtualScreen::Button::left, on_screen(at));
}

void RemoteTourist::wait(Seconds time) {
    Tourist::wait(time);
    std::this_thread::sleep_for(time);
}

void RemoteTourist::look() {
    m_expected.draw(walker().stage());
    await("the expected picture in " + place(), [this] {
        return std::ranges::equal(m_screen.pixels(m_window), m_expected.pixels(), same_colour);
    });
}

void RemoteTourist::take_aim(Point at) {
    // With room to spare, for a click lands on a whole pixel and a busy app hears it late.
    const Point way = at - std::exchange(m_last_tap, at);
    if (std::hypot(way.x, way.y) < 2 * Pointer::double_tap_distance) {
        std::this_thread::sleep_for(2 * Pointer::double_tap_time);
    }
}

walk::Reachable RemoteTourist::find(std::string_view name) {
    const auto found = walker().find(name);
    if (!found) {
        throw out_of_reach(name);
    }
    return *found;
}

Point RemoteTourist::scroll_to(std::string_view name) {
    using enum VirtualScreen::Button;
    walk::Reachable target = find(name);
    // Turns the wheel by one notch in both copies, then looks again. With the window's centre at y
    // 400, a control at 700 lies below, so both scroll down.
    for (; !target.point; target = find(name)) {
        const Point middle = target.window.centre();
        const bool is_below = target.box.centre().y > middle.y;
        walker().stage().pointer().wheel(middle, desktop::wheel_notch * (is_below ? 1 : -1));
        m_screen.click(is_below ? wheel_down : wheel_up, on_screen(middle));
    }
    return *target.point;
}

}  // namespace woodshed::bench
