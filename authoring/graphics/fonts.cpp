/*
 * Finds the fonts for the text code and turns their glyphs into outlines. A layout first checks
 * that its font is installed, then has accidentals redirected to another family, and once it is
 * shaped, each glyph is traced through a Cairo path. Glyphs arrive `magnification` times too large
 * and leave in stage units.
 */
#include "authoring/graphics/fonts.h"

namespace woodshed::authoring {

constexpr Font accidental_font{"DejaVu Sans", PANGO_WEIGHT_NORMAL, "fonts-dejavu-core"};

Font font_of(Typeface typeface) {
    switch (typeface) {
    case Typeface::semibold:
        return {"Inter", PANGO_WEIGHT_SEMIBOLD, "fonts-inter"};
    case Typeface::bold:
        return {"Inter", PANGO_WEIGHT_BOLD, "fonts-inter"};
    case Typeface::slab:
        return {"Roboto Slab", PANGO_WEIGHT_BOLD, "fonts-roboto-slab"};
    default:
        return {"Inter", PANGO_WEIGHT_NORMAL, "fonts-inter"};
    }
}

// Asked before shaping, since Pango would otherwise quietly pick another family. Only the family
// is looked up, not the weight.
void require_installed(const Font& font) {
    if (pango_font_map_get_family(pango_cairo_font_map_get_default(), font.family) == nullptr) {
        throw std::runtime_error(fmt::format("the font {} is missing: install the package {}",
                                             font.family, font.package));
    }
}

// The outline is relative to the glyph's own origin, so the caller adds the pen position. A path
// point at 640 comes out at 10.
Outline outline_of(PangoFont* font, PangoGlyph glyph) {
    // Unbounded, since Cairo drops the glyphs that lie outside its surface.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface{
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr)};
    const Owned<cairo_t, cairo_destroy> cairo{cairo_create(surface.get())};
    cairo_set_scaled_font(cairo.get(), pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
    const cairo_glyph_t at_origin{glyph, 0, 0};
    cairo_glyph_path(cairo.get(), &at_origin, 1);
    const Owned<cairo_path_t, cairo_path_destroy> path{cairo_copy_path(cairo.get())};

    Outline outline;
    // A step's length counts its header as well as its points, so point 1 is the first one and a
    // curve takes four entries. Close steps match no branch below, as a fill closes by itself.
    for (int index = 0; index < path->num_data; index += path->data[index].header.length) {
        const cairo_path_data_t* step = &path->data[index];
        const auto point = [step](int which) {
            return Point{step[which].point.x, step[which].point.y} * (1 / magnification);
        };
        const bool is_last = index + step->header.length == path->num_data;
        if (step->header.type == CAIRO_PATH_MOVE_TO && !is_last) {  // Cairo ends on an idle move.
            outline.move_to(point(1));
        } else if (step->header.type == CAIRO_PATH_LINE_TO) {
            outline.line_to(point(1));
        } else if (step->header.type == CAIRO_PATH_CURVE_TO) {
            outline.curve_to(point(1), point(2), point(3));
        }
    }
    // A canvas snaps plain rectangles to its pixels, which would make an l or a dash stand out.
    if (outline.is_rectangle()) {
        // The extra line returns to the start, so the filled area stays the same.
        outline.line_to(outline.points().front());
    }
    return outline;
}

// Pango counts attribute ranges in bytes, so `words` must be the very text that the layout gets.
// In "B♭" the sign takes three bytes, from 1 up to but not including 4.
void borrow_accidentals(PangoAttrList* attributes, std::string_view words) {
    for (const std::string_view sign : {"♭", "♮", "♯"}) {
        for (auto at = words.find(sign); at != words.npos; at = words.find(sign, at + 1)) {
            // Checked only once a sign turns up, so other text does without this font.
            require_installed(accidental_font);
            PangoAttribute* family = pango_attr_family_new(accidental_font.family);
            family->start_index = at;
            family->end_index = at + sign.size();
            // The list takes ownership of the attribute. Only the family is replaced, so the sign
            // keeps the weight of the text around it.
            pango_attr_list_insert(attributes, family);
        }
    }
}

}  // namespace woodshed::authoring
