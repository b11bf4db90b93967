/*
 * Shapes words with Pango and returns them as filled outlines. `text`, `measure` and `icon` each
 * build a `Paragraph`, which sets up and checks the layout in its constructor; after that it is
 * only read, for its extent or for drawing. Lengths are multiplied by `pango_units` on the way
 * into Pango and divided by it on the way out. `text` and `icon` compare the extent with the room
 * they have before they draw.
 */
#include "authoring/graphics/text.h"

#include <cmath>
#include <span>

#include "authoring/graphics/fonts.h"

namespace woodshed::authoring {
namespace {

// Pango's 1024 units times 64 make 65536 per stage unit, so a width has to stay below 32768 stage
// units to fit an `int`.
constexpr double pango_units = PANGO_SCALE * magnification;
// In stage units: a box 100 wide still takes words that measure 100.5.
constexpr double overflow_tolerance = 0.5;

/// How much of the spare room lies before the words.
double share_of(Align align) {
    if (align == Align::centre) {
        return 0.5;
    }
    return align == Align::start ? 0 : 1;
}

/// Words that stand in no source.
Words made_up(std::string_view text) {
    return {std::string{text}, {"(layout)"}};
}

/// Words shaped and broken into lines.
class Paragraph {
public:
    Paragraph(const Words& words, const Font& font, double width, const TextStyle& style)
        : m_layout(new_layout(font)), m_style(style) {
        const Owned<PangoFontDescription, pango_font_description_free> description{
            pango_font_description_new()};
        pango_font_description_set_family(description.get(), font.family);
        pango_font_description_set_weight(description.get(), font.weight);
        pango_font_description_set_absolute_size(description.get(), style.size * pango_units);
        pango_layout_set_font_description(m_layout.get(), description.get());

        const Owned<PangoAttrList, pango_attr_list_unref> attributes{pango_attr_list_new()};
        // Without fallback, a character that the font lacks stays an unknown glyph, which the
        // count below relies on. With it, Pango would silently borrow from any other font.
        pango_attr_list_insert(attributes.get(), pango_attr_fallback_new(FALSE));
        pango_attr_list_insert(
            attributes.get(),
            pango_attr_letter_spacing_new(static_cast<int>(style.tracking * pango_units)));
        // Comes before the list is handed to the layout, and uses the same text as the layout
        // because the ranges are byte offsets.
        borrow_accidentals(attributes.get(), words.text);
        pango_layout_set_attributes(m_layout.get(), attributes.get());

        // Lines break between words, so a single word longer than `width` sticks out and shows up
        // in `extent`.
        pango_layout_set_width(m_layout.get(), static_cast<int>(width * pango_units));
        pango_layout_set_text(m_layout.get(), words.text.c_str(), -1);
        if (pango_layout_get_unknown_glyphs_count(m_layout.get()) > 0) {
            throw SourceError(words.location, "{} lacks a glyph for \"{}\"", font.family,
                              words.text);
        }
    }

    Rect extent() const {
        double width = 0;
        for (int index = 0; index < line_count(); ++index) {
            width = std::max(width, width_of(line(index)));
        }
        // The height follows from the style's leading and not from the font's metrics: two lines
        // of size 20 at a leading of 1.35 take 54.
        return {0, 0, width, line_count() * line_height()};
    }

    /// `baseline` is how far below the middle of its line a line's baseline lies.
    Drawing draw(const Rect& box, double baseline) const {
        // With 40 of text centred in a box of 100, the 60 to spare are halved and the first line
        // starts 30 down.
        const double top = box.y + (box.height - extent().height) * share_of(m_style.down);
        Drawing drawing;
        for (int index = 0; index < line_count(); ++index) {
            const double slack = box.width - width_of(line(index));
            drawing += draw(line(index), {box.x + slack * share_of(m_style.across),
                                          top + (index + 0.5) * line_height() + baseline});
        }
        return drawing;
    }

private:
    // Static, as it runs while the members are still being initialised. The caller owns the
    // result, which holds its own reference to the context.
    static PangoLayout* new_layout(const Font& font) {
        PangoFontMap* fonts = pango_cairo_font_map_get_default();
        const Owned<PangoContext, g_object_unref> context{pango_font_map_create_context(fonts)};
        require_installed(font);
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options{
            cairo_font_options_create()};
        // Hinting would bend the shapes and round the advances to a pixel grid, but these outlines
        // have to scale freely.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        return pango_layout_new(context.get());
    }

    static double width_of(PangoLayoutLine* line) {
        PangoRectangle logical;
        pango_layout_line_get_extents(line, nullptr, &logical);
        return logical.width / pango_units;
    }

    // `pen` is a copy that moves on by each glyph's advance; the glyph's offset shifts only that
    // glyph.
    Drawing draw(PangoLayoutLine* line, Point pen) const {
        Drawing drawing;
        for (const GSList* link = line->runs; link != nullptr; link = link->next) {
            const auto* run = static_cast<PangoLayoutRun*>(link->data);
            for (const PangoGlyphInfo& glyph :
                 std::span(run->glyphs->glyphs, run->glyphs->num_glyphs)) {
                const Point offset{glyph.geometry.x_offset / pango_units,
                                   glyph.geometry.y_offset / pango_units};
                // An empty glyph has no shape to trace, but its advance below still counts.
                if (glyph.glyph != PANGO_GLYPH_EMPTY) {
                    drawing += {outline_of(run->item->analysis.font, glyph.glyph), m_style.colour,
                                pen + offset};
                }
                pen.x += glyph.geometry.width / pango_units;
            }
        }
        return drawing;
    }

    int line_count() const { return pango_layout_get_line_count(m_layout.get()); }
    double line_height() const { return m_style.size * m_style.leading; }
    // The line belongs to the layout and must not be freed.
    PangoLayoutLine* line(int index) const {
        return pango_layout_get_line_readonly(m_layout.get(), index);
    }

    Owned<PangoLayout, g_object_unref> m_layout;
    TextStyle m_style;
};

}  // namespace

Drawing text(const Words& words, const Rect& box, const TextStyle& style) {
    const Paragraph paragraph(words, font_of(style.typeface), box.width, style);
    const Rect needed = paragraph.extent();
    if (needed.width > box.width + overflow_tolerance ||
        needed.height > box.height + overflow_tolerance) {
        // Rounded up, so that a need of 100.6 is reported as 101 and not as less than it takes.
        throw SourceError(words.location,
                          "\"{}\" needs {:.0f} x {:.0f} but its box is {:.0f} x {:.0f}", words.text,
                          std::ceil(needed.width), std::ceil(needed.height), box.width, box.height);
    }
    // As a share of the size. A baseline this far below the middle of the line centres capitals on
    // it.
    constexpr double half_capital_height = 0.36;
    return paragraph.draw(box, style.size * half_capital_height);
}

Drawing text(std::string_view label, const Rect& box, const TextStyle& style) {
    return text(made_up(label), box, style);
}

// The result can be wider than `width` if one word does not fit. A missing glyph throws here too.
Rect measure(const Words& words, double width, const TextStyle& style) {
    return Paragraph(words, font_of(style.typeface), width, style).extent();
}

Drawing icon(std::string_view name, Point centre, double size, Colour colour) {
    // The font turns an icon's name into its glyph by a ligature.
    const Words words = made_up(name);
    // Twice the stage's width around the centre, so that a name without a ligature stays on one
    // line and can be caught by its width.
    const Rect box{centre.x - stage_area.width, centre.y - size / 2, 2 * stage_area.width, size};
    const TextStyle style{.size = size, .colour = colour, .across = Align::centre, .leading = 1};
    const Paragraph paragraph(words, icon_font, box.width, style);
    // A known name shrinks to one square glyph, while an unknown one stays a row of letters and is
    // wider.
    if (paragraph.extent().width > size + overflow_tolerance) {
        throw SourceError(words.location, "there is no icon \"{}\"", name);
    }
    // With a leading of 1 the line fills the box, so this baseline is the box's lower edge, where
    // the glyph stands.
    return paragraph.draw(box, size / 2);
}

}  // namespace woodshed::authoring
