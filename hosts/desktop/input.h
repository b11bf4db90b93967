#pragma once

#include "hosts/desktop/window.h"

namespace woodshed::desktop {

/// How far one notch of the wheel scrolls, in stage units.
inline constexpr double wheel_notch = 56;

/// Works the stage's one pointer from the mouse and from the first finger on the screen.
class Input {
public:
    Input(const Window& window, Pointer& pointer) : m_window(window), m_pointer(pointer) {}

    void handle(const SDL_Event& event);

private:
    void handle_button(const SDL_MouseButtonEvent& event);
    void handle_finger(const SDL_TouchFingerEvent& event);
    void handle_window(const SDL_WindowEvent& event);
    Point on_stage(double x, double y) const { return m_window.to_stage({x, y}); }

    const Window& m_window;
    Pointer& m_pointer;
    std::optional<SDL_FingerID> m_finger;  ///< While it is down, the mouse is not heard.
};

}  // namespace woodshed::desktop
