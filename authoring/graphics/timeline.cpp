/*
 * Collects layers for the assembler. Every way of adding one goes through `animate`, and the
 * placing functions then amend the layer it has just appended, so nothing may be added in between.
 * Layers stay in the order of the calls.
 */
#include "authoring/graphics/timeline.h"

#include <cassert>

namespace woodshed::authoring {

Timeline::Timeline(std::string_view class_name, Frame length)
    : m_symbol{std::string{class_name}, length} {}

void Timeline::draw(FrameRange frames, Drawing drawing) {
    control({}, frames, std::move(drawing));
}

void Timeline::control(std::string_view name, FrameRange frames, Drawing drawing) {
    animate(name, {{frames.first, std::move(drawing)}}, frames.last);
}

void Timeline::animate(std::string_view name, std::vector<Look> looks, Frame last) {
    assert(!looks.empty());
    // The layer starts with its first look, so the looks must come in order of time.
    const FrameRange frames{looks.front().from, last};
    m_layers.push_back({{std::string{name}, frames}, std::move(looks)});
}

void Timeline::place(FrameRange frames, Timeline clip, Point at, std::string_view name) {
    // The one look has a position but no drawing, as the picture comes from the clip.
    animate(name, {{.from = frames.first, .at = at}}, frames.last);
    m_layers.back().clip = std::make_shared<Timeline>(std::move(clip));
}

void Timeline::place(const std::vector<Stand>& stands, Timeline clip, Frame last) {
    assert(!stands.empty());
    place({stands.front().from, last}, std::move(clip));
    // Drops the look at the origin that `place` made, in favour of one for each stand.
    m_layers.back().looks.clear();
    for (const Stand& stand : stands) {
        m_layers.back().looks.push_back({.from = stand.from, .at = stand.at});
    }
}

void Timeline::scroll(FrameRange frames, Timeline content, const Viewport& viewport) {
    place(frames, std::move(content));
    m_layers.back().placement.viewport = viewport;
}

}  // namespace woodshed::authoring
