/*
 * Draws the stage into an image in memory, to be read as pixels or saved as a PNG.
 */
#include "hosts/desktop/picture.h"

namespace woodshed::desktop {

Picture::Picture(double scale)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                           static_cast<int>(stage_area.width * scale),
                                           static_cast<int>(stage_area.height * scale))),
      m_canvas(m_surface.get(), {.scale = scale}) {}

std::span<const std::uint32_t> Picture::pixels() const {
    cairo_surface_t* const surface = m_surface.get();
    // Width times height is enough because four-byte pixels leave no padding between Cairo's rows.
    // The span points into the surface, so it must not outlive the picture.
    const std::size_t count =
        cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface);
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)), count};
}

bool Picture::write_png(const std::filesystem::path& file) const {
    return cairo_surface_write_to_png(m_surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace woodshed::desktop
