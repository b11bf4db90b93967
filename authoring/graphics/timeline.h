#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/graphics/drawing.h"
#include "platform/movie/movie.h"

namespace woodshed::authoring {

/// How an instance looks from one frame until its next look. An empty drawing hides it.
struct Look {
    Frame from = 1;
    Drawing drawing;
    Point at;
};

/// Where a clip stands from one frame until its next stand.
struct Stand {
    Frame from = 1;
    Point at;
};

/// A clip in the making. What is added later lies higher.
///
/// A drawing takes taps anywhere within its bounds, whether it is a control or not. The first
/// fill of a control, which may be transparent, is what lights up while it is pressed.
class Timeline {
public:
    /// `class_name` chooses the clip's script. A clip without one rests on its first frame.
    explicit Timeline(std::string_view class_name = {}, Frame length = 1);

    FrameRange all_frames() const { return {1, m_symbol.length}; }

    void draw(FrameRange frames, Drawing drawing);
    void control(std::string_view name, FrameRange frames, Drawing drawing);

    /// One instance, a control if it has a name, that lives from its first look until `last`.
    void animate(std::string_view name, std::vector<Look> looks, Frame last);

    void place(FrameRange frames, Timeline clip, Point at = {}, std::string_view name = {});

    /// One instance of `clip` that lives from its first stand until `last`.
    void place(const std::vector<Stand>& stands, Timeline clip, Frame last);

    /// A scroll pane, in which the origin of `content` starts at the top left of the viewport.
    void scroll(FrameRange frames, Timeline content, const Viewport& viewport);

    void sound(Cue cue) { m_symbol.cues.push_back(std::move(cue)); }

    /// From `frame` on the clip lies above all its siblings.
    void raise_from(Frame frame) { m_symbol.raised_from = frame; }

private:
    friend class Assembler;

    struct Layer {
        Placement placement;  ///< Without poses and symbol, which are known only in a movie.
        std::vector<Look> looks;
        std::shared_ptr<const Timeline> clip;
    };

    Symbol m_symbol;
    std::vector<Layer> m_layers;
};

/// A movie in the making.
struct MovieDraft {
    double frame_rate;
    Timeline root;
    std::vector<Timeline> library;  ///< Clips that no timeline places: scripts create them.
};

/// The finished movie, in which equal outlines and equal shapes are stored once.
Movie assemble(const MovieDraft& draft);

/// Writes the movie at `path`, which has no extension, under `folder`.
void save(const MovieDraft& draft, const std::filesystem::path& folder, std::string_view path);

}  // namespace woodshed::authoring
