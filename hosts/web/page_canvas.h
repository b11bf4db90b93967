#pragma once

#include <unordered_map>

#include <emscripten/val.h>

#include "platform/host.h"
#include "platform/pixel_grid.h"

namespace woodshed::web {

using emscripten::val;

/// Draws the stage on the 2D context of a canvas element.
class PageCanvas : public Canvas {
public:
    explicit PageCanvas(val context) : m_context(std::move(context)) {}

    /// Where the stage lies on the element, at the size that it has now.
    PixelGrid grid() const { return PixelGrid::fitting(size()); }

    /// Lets `paint` draw one whole picture.
    void show(const std::function<void(Canvas&)>& paint);

    void clip_to(const Rect& window) override;
    void fill(const Outline& outline, Point at, Colour colour) override;

private:
    /// What the context has been told. Every call to it costs, so it is told nothing twice.
    struct State {
        std::optional<Rect> window;  ///< In pixels.
        std::optional<Colour> colour;
        PixelGrid transform;
    };

    Point size() const;
    void restore();
    void fill_pixels(const Rect& area);
    void use(Colour colour);
    void use(PixelGrid transform);
    const val& path_of(const Outline& outline);

    val m_context;
    State m_state;
    PixelGrid m_grid;
    std::unordered_map<std::uint64_t, val> m_paths;  ///< By the hashes of their outlines.
};

}  // namespace woodshed::web
