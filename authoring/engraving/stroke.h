#pragma once

#include <vector>

#include "platform/movie/outline.h"

// A movie holds only fills, so what LilyPond draws with a pen is turned into outlines.

namespace woodshed::authoring {

/// The trace of a pen along an open path of lines and gentle curves, with square ends.
Outline stroked(const Outline& path, double width);

/// The dashes of a straight line, each as a path of its own.
std::vector<Outline> dashes(Point from, Point to, double dash, double gap);

/// A convex polygon with every edge moved outwards.
Outline grown(const Outline& polygon, double by);

}  // namespace woodshed::authoring
