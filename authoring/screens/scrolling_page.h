#pragma once

#include "authoring/graphics/theme.h"
#include "authoring/graphics/timeline.h"

namespace woodshed::authoring {

/// Rows that scroll between a panel's top bar and its footer.
class ScrollingPage {
public:
    /// Adds a row under the others. `row` is drawn from the origin, as wide as `page_area`.
    void add(Drawing row, double height);

    void show(Timeline& panel, FrameRange frames) const;

private:
    Timeline m_rows{std::string_view{}};
    double m_height = margin;
};

}  // namespace woodshed::authoring
