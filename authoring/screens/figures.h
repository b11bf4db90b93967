#pragma once

#include "authoring/graphics/drawing.h"
#include "authoring/screens/examples.h"
#include "authoring/source/source.h"

// The illustrations of the panels. Their callouts are lettered in the order of their notes.

namespace woodshed::authoring {

/// The twelve bars in A, with three callouts: quick change, peak and turnaround.
Drawing twelve_bar_grid(const Rect& area);

/// I, IV and V in the common keys.
Drawing table_of_keys(const Source& words, const Rect& area);

/// A bar with five callouts: strings, chord symbol, frets, a stack of notes and stems.
Drawing annotated_tablature(const Source& string_names, const Rect& area);

/// A chord and a scale with four callouts: open strings, fingers, the scale's strings and a root.
Drawing annotated_diagrams(const Examples& examples, const Rect& area);

}  // namespace woodshed::authoring
