#include "authoring/screens/column.h"

namespace woodshed::authoring {

void Column::write(const Words& words, const TextStyle& style) {
    m_drawing += text(words, m_room, style::from_top(style));
    skip(measure(words, m_room.width, style).height);
}

Rect Column::take(double height) {
    const Rect taken{m_room.x, m_room.y, m_room.width, height};
    m_room = Rect::between({m_room.x, taken.bottom()}, {m_room.right(), m_room.bottom()});
    return taken;
}

}  // namespace woodshed::authoring
