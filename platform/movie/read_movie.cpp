/*
 * Turns the bytes of a movie's file into a `Movie`, or into nothing if any stage objects. The
 * checksum is tested first, then the buffer's structure, then `Reader` copies the tables into
 * values, and `is_playable` judges the result. A fault inside `Reader` does not stop it at once:
 * it sets a flag that makes later lists come back empty and discards the movie at the end.
 */
#include <array>
#include <limits>
#include <utility>

#include "movie_generated.h"
#include "platform/movie/movie_file.h"

namespace woodshed {
namespace {

/// Turns a verified buffer into values. It judges only what it must to do that; the rest is for
/// `is_playable`.
class Reader {
public:
    // The size of the body serves as a budget for all the entries and characters that are read
    // from it.
    Reader(const stored::Movie& file, std::size_t file_size)
        : m_file(file), m_allowance(file_size) {}

    std::optional<Movie> read() {
        m_movie.frame_rate = m_file.frame_rate();
        for (const std::uint32_t rgba : *m_file.colours()) {
            m_movie.colours.push_back({rgba});
        }
        // Outlines must be read before shapes, whose bounds are computed from them.
        read_outlines();
        m_movie.shapes = read_each<Shape>(*m_file.shapes());
        m_movie.symbols = read_each<Symbol>(*m_file.symbols());
        return m_faulty ? std::nullopt : std::optional{std::move(m_movie)};
    }

private:
    void read_outlines() {
        Outline outline;
        for (const stored::Step step : *m_file.steps()) {
            if (step == stored::Step::move) {
                outline.move_to(next_point());
            } else if (step == stored::Step::end) {
                // The exchange leaves an empty outline for the next one, and the pen returns to
                // the origin, so each outline's offsets start afresh. A move within an outline
                // goes on from the last point.
                m_movie.outlines.push_back(std::exchange(outline, {}));
                m_pen = {};
            } else if (outline.steps().empty() || step > stored::Step::end) {
                m_faulty = true;
            } else if (step == stored::Step::line) {
                outline.line_to(next_point());
            } else {
                // Braces evaluate their elements from left to right, which keeps the three points
                // in stored order; function arguments would not promise that.
                const std::array points{next_point(), next_point(), next_point()};
                outline.curve_to(points[0], points[1], points[2]);
            }
        }
    }

    Point next_point() {
        const auto& coordinates = *m_file.coordinates();
        // The subtraction cannot wrap, since the position advances by two only when two
        // coordinates are left.
        if (coordinates.size() - m_next_coordinate < 2) {
            m_faulty = true;
            return {};
        }
        // Coordinates are offsets from the previous point, in grid lines: 32, 0, 16, 32 give the
        // points (1, 0) and (1.5, 1).
        m_pen.grid_x += coordinates[m_next_coordinate++];
        m_pen.grid_y += coordinates[m_next_coordinate++];
        return m_pen.at();
    }

    Shape read(const stored::Shape& file) {
        Shape shape;
        if (!afford(file.marks()->size())) {
            return shape;
        }
        shape.marks.reserve(file.marks()->size());
        // One mark is carried through the loop because positions are stored as offsets from the
        // mark before.
        Mark mark;
        for (const stored::Mark* step : *file.marks()) {
            mark.outline = step->outline();
            mark.colour = step->colour();
            mark.grid_x += step->x();
            mark.grid_y += step->y();
            shape.marks.push_back(mark);
            // A mark with an outline out of range is kept but adds no bounds; `is_playable` then
            // rejects the whole movie for it.
            if (mark.outline < m_movie.outlines.size()) {
                const Rect bounds = m_movie.outlines[mark.outline].bounds();
                shape.bounds = shape.bounds.united(bounds.moved(mark.at()));
            }
        }
        return shape;
    }

    Pose read(const stored::Pose& file) {
        return {file.from(), index(file.shape()), {file.x(), file.y()}};
    }

    Placement read(const stored::Placement& file) {
        Placement placement{.name = text(*file.name()),
                            .frames = {file.first(), file.last()},
                            .poses = read_each<Pose>(*file.poses()),
                            .symbol = index(file.symbol())};
        if (const stored::Viewport* pane = file.viewport()) {
            placement.viewport = {{pane->x(), pane->y(), pane->width(), pane->height()},
                                  pane->content_height(),
                                  {pane->bar()}};
        }
        return placement;
    }

    Cue read(const stored::Cue& file) {
        Cue cue{text(*file.recording()), {file.first(), file.last()}};
        if (const stored::Loop* loop = file.loop()) {
            cue.loop = {Seconds{loop->start()}, Seconds{loop->end()}};
        }
        return cue;
    }

    Symbol read(const stored::Symbol& file) {
        return {text(*file.class_name()), file.length(), read_each<Placement>(*file.placements()),
                read_each<Cue>(*file.cues()),
                file.raised_from() == 0 ? std::nullopt : std::optional{file.raised_from()}};
    }

    template <class Value, class Stored>
    std::vector<Value> read_each(const Stored& entries) {
        std::vector<Value> values;
        // The budget is charged before memory is reserved, so an excessive count allocates
        // nothing. The entry's stored type picks the `read` overload that converts it.
        if (afford(entries.size())) {
            values.reserve(entries.size());
            for (const auto* entry : entries) {
                values.push_back(read(*entry));
            }
        }
        return values;
    }

    std::string text(const flatbuffers::String& file) {
        return afford(file.size()) ? file.str() : std::string{};
    }

    std::optional<Index> index(int value) {
        // A negative number means no index. 65535 still fits, while 65536 would wrap to 0, so it
        // marks the movie as faulty and the wrapped value is never handed out.
        m_faulty |= value > std::numeric_limits<Index>::max();
        return value < 0 ? std::nullopt : std::optional<Index>{value};
    }

    /// Tables can share their contents, so a small file could otherwise unfold into a huge movie.
    bool afford(std::size_t entries) {
        // With 1000 left, lists of 600 and 500 leave 400 and then fail. Taking off no more than
        // remains keeps the unsigned allowance from wrapping round to a huge one.
        m_faulty |= entries > m_allowance;
        m_allowance -= std::min(entries, m_allowance);
        return !m_faulty;
    }

    const stored::Movie& m_file;
    std::size_t m_allowance;
    Movie m_movie;
    Mark m_pen;
    flatbuffers::uoffset_t m_next_coordinate = 0;
    bool m_faulty = false;
};

}  // namespace

std::optional<Movie> read_movie(std::span<const std::uint8_t> file) {
    const auto body = unsealed(file);
    // The verifier is meant for buffers below this size, so larger ones are turned away before it
    // is made.
    if (!body || body->size() >= FLATBUFFERS_MAX_BUFFER_SIZE) {
        return std::nullopt;
    }
    flatbuffers::Verifier verifier(body->data(), body->size());
    // The generated accessors follow offsets without checking them, so nothing may be read from
    // the buffer before this succeeds.
    if (!stored::VerifyMovieBuffer(verifier)) {
        return std::nullopt;
    }
    // `Reader` keeps a reference into `file`, but the movie it returns owns copies and can outlive
    // those bytes.
    auto movie = Reader(*stored::GetMovie(body->data()), body->size()).read();
    return movie && is_playable(*movie) ? std::move(movie) : std::nullopt;
}

}  // namespace woodshed
