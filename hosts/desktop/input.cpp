/*
 * Turns SDL's mouse, wheel, touch and window events into presses, moves, releases and cancels of
 * one pointer, in stage units. The first finger down takes the pointer, and until it lifts or
 * focus is lost, mouse buttons and motion and other fingers are ignored.
 */
#include "hosts/desktop/input.h"

namespace woodshed::desktop {

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handle_button(event.button);
        break;
    case SDL_MOUSEMOTION:
        if (!m_finger) {
            m_pointer.move(on_stage(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEWHEEL:
        // SDL counts a turn away from the user as positive, so one such notch arrives as -56.
        m_pointer.wheel(on_stage(event.wheel.mouseX, event.wheel.mouseY),
                        -wheel_notch * event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handle_finger(event.tfinger);
        break;
    case SDL_WINDOWEVENT:
        handle_window(event.window);
        break;
    default:
        break;
    }
}

void Input::handle_button(const SDL_MouseButtonEvent& event) {
    if (m_finger || event.button != SDL_BUTTON_LEFT) {
        return;
    }
    if (event.state == SDL_PRESSED) {
        m_pointer.press(on_stage(event.x, event.y));
    } else {
        m_pointer.release(on_stage(event.x, event.y));
    }
}

void Input::handle_finger(const SDL_TouchFingerEvent& event) {
    // SDL gives touches as fractions of the window: 0.5 across a window 800 wide is 400.
    const Point at = on_stage(event.x * m_window.size().x, event.y * m_window.size().y);
    // The device types above DIRECT are trackpads, whose fingers do not point at a place in the
    // window.
    const bool on_trackpad = SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT;
    if (event.type == SDL_FINGERDOWN && !m_finger && !on_trackpad) {
        m_finger = event.fingerId;
        m_pointer.press(at);
    } else if (event.type == SDL_FINGERMOTION && m_finger == event.fingerId) {
        m_pointer.move(at);
    } else if (event.type == SDL_FINGERUP && m_finger == event.fingerId) {
        m_finger.reset();
        m_pointer.release(at);
    }
}

/// The release may now happen where it cannot be heard, so the touch ends here, without a tap.
void Input::handle_window(const SDL_WindowEvent& event) {
    // The mouse leaving says nothing of a finger that is still down. After a loss of focus, that
    // finger's later events match nothing and are dropped.
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST ||
        (event.event == SDL_WINDOWEVENT_LEAVE && !m_finger)) {
        m_finger.reset();
        m_pointer.cancel();
    }
}

}  // namespace woodshed::desktop
