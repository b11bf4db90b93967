/*
 * Turns a movie into one sealed FlatBuffers buffer. The steps and points of its outlines go into
 * two flat arrays that the whole movie shares; shapes and symbols are stored next, children before
 * parents, and the movie table that refers to them finishes the buffer. Points and marks are kept
 * as differences from the one before, so their order matters and a reader has to add them up.
 */
#include <cmath>

#include "movie_generated.h"
#include "platform/movie/movie_file.h"

namespace woodshed {
namespace {

constexpr int none = -1;

class Writer {
public:
    // Works once for each Writer: neither the arrays nor the builder is emptied, so a second call
    // would add to the first movie's outlines.
    Bytes write(const Movie& movie) {
        for (const Outline& outline : movie.outlines) {
            append(outline);
        }
        std::vector<std::uint32_t> colours;
        colours.reserve(movie.colours.size());
        for (const Colour colour : movie.colours) {
            colours.push_back(colour.rgba);
        }
        const auto shapes = store_each(movie.shapes);
        const auto symbols = store_each(movie.symbols);
        stored::FinishMovieBuffer(
            m_buffer, stored::CreateMovieDirect(m_buffer, movie.frame_rate, &colours, &m_steps,
                                                &m_coordinates, &shapes, &symbols));
        const auto body = m_buffer.GetBufferSpan();
        // The span is a view of memory that the builder owns and frees along with the Writer.
        return sealed({body.data(), body.data() + body.size()});
    }

private:
    void append(const Outline& outline) {
        for (const Outline::Step step : outline.steps()) {
            m_steps.push_back(static_cast<stored::Step>(step));
        }
        // Outlines lie end to end with no lengths stored, so this mark is what parts one from the
        // next.
        m_steps.push_back(stored::Step::end);

        // Starts afresh for each outline, so no outline depends on the last point of the one
        // before it.
        Point before;
        for (const Point point : outline.points()) {
            // Rounds the position before taking the difference, so that errors do not add up.
            // Points at 0.4, 0.8 and 1.2 grid lines round to 0, 1 and 1, which ends in the right
            // place; three rounded differences of 0.4 would never leave 0.
            const Point on_grid{std::round(point.x * grid_lines_per_unit),
                                std::round(point.y * grid_lines_per_unit)};
            m_coordinates.push_back(static_cast<std::int16_t>(std::lround(on_grid.x - before.x)));
            m_coordinates.push_back(static_cast<std::int16_t>(std::lround(on_grid.y - before.y)));
            before = on_grid;
        }
    }

    flatbuffers::Offset<stored::Shape> store(const Shape& shape) {
        std::vector<stored::Mark> marks;
        Mark before;
        for (const Mark& mark : shape.marks) {
            // A mark at grid_x 14 that follows one at 10 is stored as 4.
            marks.emplace_back(mark.outline, mark.colour, mark.grid_x - before.grid_x,
                               mark.grid_y - before.grid_y);
            before = mark;
        }
        return stored::CreateShapeDirect(m_buffer, &marks);
    }

    flatbuffers::Offset<stored::Placement> store(const Placement& placement) {
        std::vector<stored::Pose> poses;
        poses.reserve(placement.poses.size());
        for (const Pose& pose : placement.poses) {
            poses.emplace_back(pose.from, pose.shape ? *pose.shape : none, pose.at.x, pose.at.y);
        }
        // Filled in even without a viewport, so that there is something to point to; the null
        // pointer below, not these defaults, says that there is none.
        const auto [area, content_height, bar] = placement.viewport.value_or(Viewport{});
        const stored::Viewport viewport(area.x, area.y, area.width, area.height, content_height,
                                        bar.rgba);
        return stored::CreatePlacementDirect(
            m_buffer, placement.name.c_str(), placement.frames.first, placement.frames.last, &poses,
            placement.symbol ? *placement.symbol : none, placement.viewport ? &viewport : nullptr);
    }

    flatbuffers::Offset<stored::Cue> store(const Cue& cue) {
        const auto [start, end] = cue.loop.value_or(Loop{});
        const stored::Loop loop(start.count(), end.count());
        return stored::CreateCueDirect(m_buffer, cue.recording.c_str(), cue.frames.first,
                                       cue.frames.last, cue.loop ? &loop : nullptr);
    }

    flatbuffers::Offset<stored::Symbol> store(const Symbol& symbol) {
        // FlatBuffers cannot build one table inside another, so the children must be complete
        // before the symbol is begun.
        const auto placements = store_each(symbol.placements);
        const auto cues = store_each(symbol.cues);
        return stored::CreateSymbolDirect(m_buffer, symbol.class_name.c_str(), symbol.length,
                                          &placements, &cues, symbol.raised_from.value_or(0));
    }

    // Stands below the `store` overloads because its return type names them, and a signature sees
    // only the members declared above it. `values[0]` is never evaluated there, so an empty list
    // is fine.
    template <class Value>
    auto store_each(const std::vector<Value>& values) -> std::vector<decltype(store(values[0]))> {
        std::vector<decltype(store(values[0]))> offsets;
        offsets.reserve(values.size());
        for (const Value& value : values) {
            offsets.push_back(store(value));
        }
        return offsets;
    }

    flatbuffers::FlatBufferBuilder m_buffer;
    std::vector<stored::Step> m_steps;
    std::vector<std::int16_t> m_coordinates;
};

}  // namespace

Bytes write_movie(const Movie& movie) {
    return Writer{}.write(movie);
}

}  // namespace woodshed
