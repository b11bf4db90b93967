/*
 * Opens the window through SDL and draws the stage straight into its pixels with Cairo. The first
 * show prepares a canvas over SDL's window surface, and later ones use it for as long as it is
 * kept. Sizes come in two units: events use window units, drawing uses pixels, and each fits its
 * own grid to the stage. What cannot be set up is thrown as an exception.
 */
#include "hosts/desktop/window.h"

#include <cmath>
#include <stdexcept>

namespace woodshed::desktop {
namespace {

/// Of the height of the screen, which leaves room for a title bar.
constexpr double first_height = 0.88;
constexpr double smallest_scale = 0.5;
// Used when SDL reports a rate of 0, which means unknown.
constexpr int usual_refresh_rate = 60;

[[noreturn]] void fail(const std::string& reason) {
    throw std::runtime_error("cannot show a window: " + reason);
}

/// In eighths, at which both sides of the stage are whole pixels.
double first_scale() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) {
        return 1;
    }
    const Point room{static_cast<double>(screen.w), screen.h * first_height};
    // Room for a scale of 1.3 gives floor(10.4) / 8 = 1.25. On a very small screen the smallest
    // scale wins, even if the window then does not fit.
    return std::max(smallest_scale, std::floor(PixelGrid::fitting(room).scale * 8) / 8);
}

SDL_Window* create_window() {
    const double scale = first_scale();
    // Hidden until its smallest size is set. SDL must already be initialised.
    SDL_Window* const window = SDL_CreateWindow(
        "Woodshed", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        static_cast<int>(stage_area.width * scale), static_cast<int>(stage_area.height * scale),
        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        fail(SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window, stage_area.width * smallest_scale,
                             stage_area.height * smallest_scale);
    SDL_ShowWindow(window);
    return window;
}

}  // namespace

Window::Video::Video() {
    // Without this, SDL would also report each touch as a mouse event, and the input handles
    // fingers itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the stage.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fail(SDL_GetError());
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // This driver starts without error but shows nothing, so it has to be caught by name.
    if (driver == "offscreen") {
        fail("there is no display");
    }
    // X11 takes pixels as they are. Going through OpenGL would cost 85 MiB and as many
    // milliseconds.
    if (driver == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

Window::Window() : m_window(create_window(), SDL_DestroyWindow) {}

void Window::show(Stage& stage) {
    stage.draw(m_canvas ? *m_canvas : prepare_canvas());
    SDL_UpdateWindowSurface(m_window.get());
}

Point Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

Point Window::to_stage(Point in_window) const {
    // Fitted to the window's size and not to its surface, which can have more pixels on a
    // high-density display.
    return PixelGrid::fitting(size()).on_stage(in_window);
}

Seconds Window::refresh_time() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(m_window.get()), &mode);
    return Seconds{1} / (mode.refresh_rate > 0 ? mode.refresh_rate : usual_refresh_rate);
}

CairoCanvas& Window::prepare_canvas() {
    SDL_Surface* const pixels = SDL_GetWindowSurface(m_window.get());
    if (!pixels) {
        fail(SDL_GetError());
    }
    // Cairo's RGB24 keeps a pixel in 32 bits with red in bits 16 to 23. Another layout would come
    // out in wrong colours or overrun the rows.
    if (pixels->format->BytesPerPixel != 4 || pixels->format->Rmask != 0xff0000) {
        fail("the display does not have 24-bit colour");
    }
    // Covers the whole surface, as a stage of fixed proportions can leave margins.
    SDL_FillRect(pixels, nullptr,
                 SDL_MapRGB(pixels->format, stage_background.red(), stage_background.green(),
                            stage_background.blue()));

    // Cairo copies nothing and writes into SDL's memory. SDL replaces that surface after a resize,
    // so a canvas made here must not be used beyond it.
    const Surface surface{cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(pixels->pixels), CAIRO_FORMAT_RGB24, pixels->w, pixels->h,
        pixels->pitch)};
    const Point extent{static_cast<double>(pixels->w), static_cast<double>(pixels->h)};
    return m_canvas.emplace(surface.get(), PixelGrid::fitting(extent));
}

}  // namespace woodshed::desktop
