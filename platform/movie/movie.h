#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/movie/frame.h"
#include "platform/movie/outline.h"

// A movie as plain values: outlines and frame tables, and nothing that behaves.

namespace woodshed {

/// A position in one of a movie's tables.
using Index = std::uint16_t;

/// Outlines and marks lie on a grid of this many lines to the stage unit.
inline constexpr double grid_lines_per_unit = 32;

/// One of the movie's outlines, filled somewhere in one of the movie's colours.
struct Mark {
    Index outline = 0;
    Index colour = 0;
    std::int16_t grid_x = 0;
    std::int16_t grid_y = 0;

    Point at() const { return {grid_x / grid_lines_per_unit, grid_y / grid_lines_per_unit}; }
    bool operator==(const Mark&) const = default;
};

/// A still picture, bottom mark first. It takes taps anywhere within its bounds, and its first
/// mark, which may be transparent, is what lights up while it is pressed.
struct Shape {
    std::vector<Mark> marks;
    Rect bounds;
};

/// Where an instance stands and how it looks, from one frame until its next pose.
struct Pose {
    Frame from = 1;
    std::optional<Index> shape;
    Point at;
};

/// The window through which a scroll pane shows its content.
struct Viewport {
    Rect area;
    double content_height = 0;
    Colour bar;
};

/// One instance on a timeline: a picture, a control if it has a name, a clip if it has a symbol,
/// and a scroll pane around that clip if it has a viewport too.
struct Placement {
    std::string name;
    FrameRange frames;
    std::vector<Pose> poses;  ///< In order; the first is on the first frame.
    std::optional<Index> symbol;
    std::optional<Viewport> viewport;
};

/// The stretch of a recording that repeats without end.
struct Loop {
    Seconds start{};
    Seconds end{};
};

/// A recording that sounds along a range of frames.
struct Cue {
    std::string recording;  ///< A path beside the start movie, without its extension.
    FrameRange frames;
    std::optional<Loop> loop;
};

/// The authored timeline of a clip.
struct Symbol {
    std::string class_name;  ///< Chooses the clip's script; empty for a clip that has none.
    Frame length = 1;
    std::vector<Placement> placements;  ///< Bottom first.
    std::vector<Cue> cues;
    std::optional<Frame> raised_from;  ///< From this frame on, the clip lies above its siblings.
};

struct Movie {
    double frame_rate = 24;
    std::vector<Colour> colours;
    std::vector<Outline> outlines;
    std::vector<Shape> shapes;
    std::vector<Symbol> symbols;  ///< Each places only earlier ones; the last is the root.

    const Symbol& root() const { return symbols.back(); }
    Seconds frame_time() const { return Seconds{1 / frame_rate}; }
};

inline constexpr const char* movie_extension = ".movie";
inline constexpr const char* recording_extension = ".mp3";

}  // namespace woodshed
