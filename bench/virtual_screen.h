#pragma once

#include <memory>
#include <vector>

#include "platform/movie/geometry.h"

namespace woodshed::bench {

/// The pixels and the mouse of an X display that shows one window at most, on black.
class VirtualScreen {
public:
    enum class Button { left = 1, wheel_up = 4, wheel_down = 5 };

    VirtualScreen();
    ~VirtualScreen();

    bool is_blank() const;
    Rect window() const;

    /// Row by row, as 0xRRGGBB.
    std::vector<std::uint32_t> pixels(const Rect& area) const;

    void click(Button button, Point at);

private:
    /// Keeps Xlib's macros from all who include this.
    struct Connection;

    std::unique_ptr<Connection> m_connection;
};

}  // namespace woodshed::bench
