#pragma once

#include "authoring/screens/styles.h"

namespace woodshed::authoring {

/// Fills an area from the top down. Words that find no room are refused where they were written.
class Column {
public:
    explicit Column(const Rect& area) : m_room(area) {}

    void write(const Words& words, const TextStyle& style = style::body);
    void skip(double height) { take(height); }

    /// Sets aside the next `height` units.
    Rect take(double height);

    const Rect& room() const { return m_room; }
    const Drawing& drawing() const { return m_drawing; }

private:
    Rect m_room;
    Drawing m_drawing;
};

}  // namespace woodshed::authoring
