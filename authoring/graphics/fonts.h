#pragma once

#include <memory>

#include <pango/pangocairo.h>

#include "authoring/graphics/text.h"

// The fonts behind `text`, as Pango knows them.

namespace woodshed::authoring {

/// Text is shaped this many times too large, where Cairo's fixed-point paths lose nothing.
inline constexpr double magnification = 64;

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

template <class Object, auto Release>
using Owned = std::unique_ptr<Object, Releaser<Release>>;

struct Font {
    const char* family;
    PangoWeight weight;
    const char* package;
};

inline constexpr Font icon_font{"Material Icons", PANGO_WEIGHT_NORMAL,
                                "fonts-material-design-icons-iconfont"};

Font font_of(Typeface typeface);

/// Names the package that brings the font, if it is missing.
void require_installed(const Font& font);

Outline outline_of(PangoFont* font, PangoGlyph glyph);

/// The typefaces have no accidentals, so these come from a font of their own.
void borrow_accidentals(PangoAttrList* attributes, std::string_view words);

}  // namespace woodshed::authoring
