#pragma once

#include <span>

#include "authoring/screens/styles.h"
#include "authoring/source/source.h"

namespace woodshed::authoring {

/// Fills an area from the top down. Words that find no room are refused where they were written.
class Column {
public:
    explicit Column(const Rect& area) : m_room(area) {}

    void write(const Words& words, const TextStyle& style = style::body);
    void skip(double height) { take(height); }

    /// Sets aside the next `height` units.
    Rect take(double height);

    /// Spreads a list of notes, each a `head` over a `text`, over the room that is left. Beside
    /// each stands its marker, which is given centred on the origin.
    void write_notes(const Source& notes, std::span<const Drawing> markers);

    const Rect& room() const { return m_room; }
    const Drawing& drawing() const { return m_drawing; }

private:
    Rect m_room;
    Drawing m_drawing;
};

double height_of_note(const Source& words, double width);

/// One note, midway down `area`.
Drawing note(const Source& words, const Rect& area);

}  // namespace woodshed::authoring
