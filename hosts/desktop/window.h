#pragma once

#include <SDL.h>

#include "hosts/desktop/cairo_canvas.h"
#include "platform/stage.h"

namespace woodshed::desktop {

/// A resizable window with the stage in its middle, as large as fits.
class Window {
public:
    /// Throws if there is no display to open it on.
    Window();

    void show(Stage& stage);

    /// The window was resized or uncovered, and has lost its picture.
    void damage() { m_canvas.reset(); }
    bool is_damaged() const { return !m_canvas; }

    /// In the units of mouse events, which on a dense display are larger than pixels.
    Point size() const;
    Point to_stage(Point in_window) const;

    /// The time between two pictures of the display.
    Seconds refresh_time() const;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    CairoCanvas& prepare_canvas();

    Video m_video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_window;
    std::optional<CairoCanvas> m_canvas;
};

}  // namespace woodshed::desktop
