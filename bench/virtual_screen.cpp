/*
 * Reads the pixels and moves the mouse of an X display. Everything goes through one Connection,
 * and pictures are taken from the root window, so they show whatever windows lie there.
 */
#include "bench/virtual_screen.h"

#include <stdexcept>

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace woodshed::bench {

struct VirtualScreen::Connection {
    Display* display = XOpenDisplay(nullptr);

    Window root() const { return XDefaultRootWindow(display); }

    Rect area_if_shown(Window window) const {
        XWindowAttributes about{};
        XGetWindowAttributes(display, window, &about);
        return about.map_state == IsViewable
                   ? Rect{1.0 * about.x, 1.0 * about.y, 1.0 * about.width, 1.0 * about.height}
                   : Rect{};
    }
};

VirtualScreen::VirtualScreen() : m_connection(std::make_unique<Connection>()) {
    // Throwing here skips the destructor, which would otherwise close a null display.
    if (!m_connection->display) {
        throw std::runtime_error("there is no display");
    }
}

VirtualScreen::~VirtualScreen() {
    XCloseDisplay(m_connection->display);
}

bool VirtualScreen::is_blank() const {
    const Point centre = m_connection->area_if_shown(m_connection->root()).centre();
    // One pixel in the middle stands for the whole screen, so a window counts as a picture only
    // once that pixel is not black.
    return pixels({centre.x, centre.y, 1, 1}).front() == 0;
}

Rect VirtualScreen::window() const {
    Window unused = 0;
    Window* windows = nullptr;
    unsigned count = 0;
    // These are the root's direct children, so their positions are already those on the screen.
    XQueryTree(m_connection->display, m_connection->root(), &unused, &unused, &windows, &count);
    Rect area;
    for (unsigned index = 0; index < count; ++index) {
        area = area.united(m_connection->area_if_shown(windows[index]));
    }
    XFree(windows);
    return area;
}

std::vector<std::uint32_t> VirtualScreen::pixels(const Rect& area) const {
    // The area must lie within the screen, or the X server refuses the request.
    XImage* const image = XGetImage(m_connection->display, m_connection->root(), area.x, area.y,
                                    area.width, area.height, 0xffffff, ZPixmap);
    const auto* const first = reinterpret_cast<const std::uint32_t*>(image->data);
    // Reads all rows as one run, which takes 32 bits a pixel: 495 pixels then fill 1980 bytes,
    // without padding.
    std::vector<std::uint32_t> pixels(first, first + image->width * image->height);
    XDestroyImage(image);
    return pixels;
}

void VirtualScreen::click(Button button, Point at) {
    Display* const display = m_connection->display;
    XTestFakeMotionEvent(display, 0, at.x, at.y, CurrentTime);
    XTestFakeButtonEvent(display, static_cast<unsigned>(button), True, CurrentTime);
    XTestFakeButtonEvent(display, static_cast<unsigned>(button), False, CurrentTime);
    // Xlib would otherwise hold the events back in its buffer.
    XFlush(display);
}

}  // namespace woodshed::bench
