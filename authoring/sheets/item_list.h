#pragma once

#include <functional>

#include "authoring/graphics/theme.h"
#include "authoring/graphics/timeline.h"

// The root and the list that every lesson, assignment and tips movie has.

namespace woodshed::authoring {

/// The colours of a list button, which differ once it is marked.
struct CardColours {
    Colour card;
    Colour accent;
    Colour label;
    Colour detail;
};

inline constexpr CardColours plain_card{palette::card, palette::amber, palette::cream,
                                        palette::mist};
inline constexpr CardColours marked_card{palette::amber, palette::ink, palette::ink, palette::ink};

inline constexpr double row_gap = 8;
inline constexpr double least_row_height = 56;

/// A list whose rows have one height.
class ItemList {
public:
    ItemList(int row_count, double row_height);

    /// Counted from 0.
    Rect row(int index) const;

    void draw(Drawing drawing);

    /// A button on a card that fills `area`; `face` draws what stands on the card.
    void add_button(std::string_view name, const Rect& area,
                    const std::function<Drawing(const CardColours&)>& face);

    /// The movie's root, which shows this list in a scroll pane.
    Timeline content_root() const;

private:
    int m_row_count;
    double m_row_height;
    Timeline m_content{"content"};
};

}  // namespace woodshed::authoring
