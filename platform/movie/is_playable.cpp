/*
 * Decides whether a movie's values can be played without an index out of range, an endless nesting
 * or an excessive load. Ranges of shapes and symbols are checked first, because the later estimate
 * of nesting and drawing effort uses their indices unchecked. That estimate goes through the
 * symbols once, in order, and builds each total from the totals of earlier symbols.
 */
#include <cmath>
#include <string_view>

#include "platform/movie/movie_file.h"

namespace woodshed {
namespace {

constexpr double fastest_frame_rate = 120;
constexpr Frame longest_timeline = 100'000;
constexpr double farthest_place = 100'000;
// The root counts as one level and a plain picture as another, so a root that places only pictures
// has depth 2.
constexpr int deepest_nesting = 16;
constexpr std::size_t most_parts = 1'000;
constexpr double most_effort = 4e6;
constexpr double area_per_effort = 256;
constexpr Seconds shortest_loop{0.1};
constexpr Seconds longest_recording{3600};

template <class Values, class Test>
bool all(const Values& values, Test test) {
    return std::all_of(values.begin(), values.end(), test);
}

/// False for NaN, too.
bool is_near(double coordinate) {
    return std::abs(coordinate) <= farthest_place;
}

bool lies_within(FrameRange frames, const Symbol& symbol) {
    // The middle comparison also turns away a range whose end comes before its start.
    return 1 <= frames.first && frames.first <= frames.last && frames.last <= symbol.length;
}

/// Without dots or a leading slash, a name cannot lead out of the folder of the movies.
bool is_recording_name(std::string_view name) {
    const auto is_plain = [](char letter) {
        return ('a' <= letter && letter <= 'z') || ('0' <= letter && letter <= '9') ||
               letter == '_' || letter == '-' || letter == '/';
    };
    return !name.empty() && name.front() != '/' && all(name, is_plain);
}

bool is_valid(const Loop& loop) {
    // Comparisons with NaN are false, so a NaN at either end fails here, and an infinite end fails
    // the last test.
    return loop.start.count() >= 0 && (loop.end - loop.start).count() >= shortest_loop.count() &&
           loop.end < longest_recording;
}

bool is_valid(const Viewport& viewport) {
    const Rect& area = viewport.area;
    return is_near(area.x) && is_near(area.y) && is_near(area.width) && is_near(area.height) &&
           !area.empty() && is_near(viewport.content_height);
}

bool is_valid(const Placement& placement, const Movie& movie) {
    const auto& poses = placement.poses;
    const auto is_valid_pose = [&](const Pose& pose) {
        return placement.frames.contains(pose.from) && is_near(pose.at.x) && is_near(pose.at.y) &&
               (!pose.shape || *pose.shape < movie.shapes.size());
    };
    const auto is_earlier = [](const Pose& a, const Pose& b) { return a.from < b.from; };
    // The test for emptiness must come before `front`. A pose on the first frame, and poses in
    // order, are what the search for the current pose relies on; two poses may share a frame.
    return !poses.empty() && poses.front().from == placement.frames.first &&
           std::is_sorted(poses.begin(), poses.end(), is_earlier) && all(poses, is_valid_pose) &&
           (!placement.viewport || (placement.symbol && is_valid(*placement.viewport)));
}

bool is_valid(const Symbol& symbol, const Movie& movie) {
    const auto is_valid_placement = [&](const Placement& placement) {
        return lies_within(placement.frames, symbol) && is_valid(placement, movie);
    };
    const auto is_valid_cue = [&](const Cue& cue) {
        return lies_within(cue.frames, symbol) && is_recording_name(cue.recording) &&
               (!cue.loop || is_valid(*cue.loop));
    };
    return 1 <= symbol.length && symbol.length <= longest_timeline &&
           all(symbol.placements, is_valid_placement) && all(symbol.cues, is_valid_cue);
}

/// Roughly what a shape takes to draw, counted in points of its outlines.
double effort_of(const Shape& shape, const Movie& movie) {
    double effort = 0;
    for (const Mark& mark : shape.marks) {
        const Outline& outline = movie.outlines[mark.outline];
        // Each side is capped at the stage's, so an outline far larger than the stage costs no
        // more area than a full one. A rectangle over the whole stage comes to 1 + 4 + 360 * 640 /
        // 256 = 905.
        const double area = std::min(outline.bounds().width, stage_area.width) *
                            std::min(outline.bounds().height, stage_area.height);
        effort += 1 + static_cast<double>(outline.points().size()) + area / area_per_effort;
    }
    return effort;
}

/// The most that an instance can unfold into.
struct Tree {
    int depth = 1;
    std::size_t parts = 1;  ///< Instances, and their holds on recordings.
    double effort = 0;

    void add(const Tree& child) {
        // Depth follows the deepest child, while parts and effort add up over all of them.
        depth = std::max(depth, child.depth + 1);
        parts += child.parts;
        effort += child.effort;
    }

    bool is_within_limits() const {
        return depth <= deepest_nesting && parts <= most_parts && effort <= most_effort;
    }
};

double effort_of(const Placement& placement, const std::vector<double>& shape_efforts) {
    double effort = 0;
    for (const Pose& pose : placement.poses) {
        // An instance shows one pose at a time, so its costliest shape counts and not the sum.
        effort = std::max(effort, pose.shape ? shape_efforts[*pose.shape] : 0);
    }
    return effort;
}

/// No symbol contains itself, and none unfolds into too much to hold or to draw.
bool nests_within_limits(const Movie& movie) {
    std::vector<double> shape_efforts(movie.shapes.size());
    std::transform(movie.shapes.begin(), movie.shapes.end(), shape_efforts.begin(),
                   [&](const Shape& shape) { return effort_of(shape, movie); });
    std::vector<Tree> trees;
    for (const Symbol& symbol : movie.symbols) {
        // The symbol's own instance is one part, and each of its cues another.
        Tree tree{.parts = 1 + symbol.cues.size()};
        for (const Placement& placement : symbol.placements) {
            // `trees` holds just the symbols before this one, so a reference to itself or to a
            // later symbol is turned away here. That rules out cycles and means that the total
            // looked up is complete.
            if (placement.symbol && *placement.symbol >= trees.size()) {
                return false;
            }
            // A placement without a symbol still counts as one instance, one level deeper.
            tree.add(placement.symbol ? trees[*placement.symbol] : Tree{});
            tree.effort += effort_of(placement, shape_efforts);
        }
        // Checking after every symbol stops doubling early. If each symbol places the one before
        // it twice, parts run 1, 3, 7 and so on, and the tenth symbol fails with 1023.
        if (!tree.is_within_limits()) {
            return false;
        }
        trees.push_back(tree);
    }
    return true;
}

}  // namespace

bool is_playable(const Movie& movie) {
    const auto is_valid_mark = [&](const Mark& mark) {
        return mark.outline < movie.outlines.size() && mark.colour < movie.colours.size();
    };
    const auto is_valid_shape = [&](const Shape& shape) {
        return !shape.marks.empty() && all(shape.marks, is_valid_mark);
    };
    // The order matters: `effort_of` looks up outlines by the marks' indices, and
    // `nests_within_limits` looks up efforts by the poses' shapes, both without a check of their
    // own.
    return 1 <= movie.frame_rate && movie.frame_rate <= fastest_frame_rate &&
           !movie.symbols.empty() && all(movie.shapes, is_valid_shape) &&
           all(movie.symbols, [&](const Symbol& symbol) { return is_valid(symbol, movie); }) &&
           nests_within_limits(movie);
}

}  // namespace woodshed
