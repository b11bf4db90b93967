/*
 * Turns a draft of nested timelines into one flat movie and writes it to disk. `save` calls
 * `assemble`, which walks the library and then the root. The drawings met on the way become marks
 * that refer by index to shared tables of colours and outlines. Lengths are rounded to the movie's
 * grid, and a number too large for the format throws. Nothing is written unless the finished movie
 * is playable.
 */
#include <cmath>
#include <limits>
#include <unordered_map>

#include <fmt/format.h>

#include "authoring/graphics/timeline.h"
#include "authoring/source/files.h"
#include "platform/movie/movie_file.h"

namespace woodshed::authoring {
namespace {

// Throws rather than wraps: with a 16-bit `Small`, 32767 passes and 32768 ends in an error that
// closes with `what`.
template <class Small>
Small narrow(long value, const char* what) {
    if (value < std::numeric_limits<Small>::min() || value > std::numeric_limits<Small>::max()) {
        throw std::runtime_error(fmt::format("the movie format cannot hold {}", what));
    }
    return static_cast<Small>(value);
}

std::int16_t to_grid(double length) {
    return narrow<std::int16_t>(std::lround(length * grid_lines_per_unit), "so large a drawing");
}

// Rounding lets outlines that differ only by floating-point noise come out equal, so that the
// table can find them again.
Point snapped(Point point) {
    return {to_grid(point.x) / grid_lines_per_unit, to_grid(point.y) / grid_lines_per_unit};
}

struct Hash {
    std::size_t operator()(Colour colour) const { return colour.rgba; }
    std::size_t operator()(const Outline& outline) const { return outline.hash(); }
    // Hashes the raw bytes, so equal marks must be equal byte for byte; padding inside `Mark`
    // would break the lookup.
    std::size_t operator()(const std::vector<Mark>& marks) const {
        return std::hash<std::string_view>{}(
            {reinterpret_cast<const char*>(marks.data()), marks.size() * sizeof(Mark)});
    }
};

/// A table that holds each value once.
template <class Value>
class Pool {
public:
    Index index_of(const Value& value) {
        // The size before insertion is the index of a new value and is ignored for a known one: a,
        // b, a gives 0, 1, 0.
        const auto [entry, is_new] =
            m_indices.try_emplace(value, narrow<Index>(std::ssize(m_values), "so many drawings"));
        if (is_new) {
            m_values.push_back(value);
        }
        return entry->second;
    }

    const std::vector<Value>& values() const { return m_values; }

private:
    std::vector<Value> m_values;
    std::unordered_map<Value, Index, Hash> m_indices;
};

}  // namespace

// Good for one movie: the tables only grow, so a second draft would also carry the symbols of the
// first.
class Assembler {
public:
    Movie assemble(const MovieDraft& draft) {
        for (const Timeline& timeline : draft.library) {
            add(timeline);
        }
        add(draft.root);

        Movie movie{draft.frame_rate, m_colours.values(), m_outlines.values(), {}, m_symbols};
        // The table's order must be kept, because the poses already hold indices into it.
        for (const std::vector<Mark>& marks : m_shapes.values()) {
            movie.shapes.push_back({marks});
        }
        return movie;
    }

private:
    // Clips are added before the timeline that places them, as the placement needs their index.
    // With an empty library, a root that holds one clip becomes symbol 1 and the clip symbol 0.
    // Clips are not pooled, so one placed twice is stored twice.
    Index add(const Timeline& timeline) {
        Symbol symbol = timeline.m_symbol;
        for (const Timeline::Layer& layer : timeline.m_layers) {
            Placement placement = layer.placement;
            for (const Look& look : layer.looks) {
                placement.poses.push_back({look.from, add(look.drawing), look.at});
            }
            if (layer.clip) {
                placement.symbol = add(*layer.clip);
            }
            symbol.placements.push_back(std::move(placement));
        }
        m_symbols.push_back(std::move(symbol));
        return narrow<Index>(std::ssize(m_symbols) - 1, "so many clips");
    }

    // An empty drawing gets no index, which is how the pose of a placed clip goes without a shape.
    std::optional<Index> add(const Drawing& drawing) {
        if (drawing.empty()) {
            return std::nullopt;
        }
        std::vector<Mark> marks;
        for (const Fill& fill : drawing.fills()) {
            // Measured from its first point, an outline is the same wherever it was drawn.
            const Point start = fill.outline.points().front();
            const Outline outline =
                fill.outline.transformed([start](Point point) { return snapped(point - start); });
            // The first point moves into the position: an outline that starts at (3, 4) in a fill
            // at (10, 20) is stored from (0, 0) and marked at (13, 24), both in grid lines.
            marks.push_back({m_outlines.index_of(outline), m_colours.index_of(fill.colour),
                             to_grid(fill.at.x + start.x), to_grid(fill.at.y + start.y)});
        }
        return m_shapes.index_of(marks);
    }

    Pool<Colour> m_colours;
    Pool<Outline> m_outlines;
    Pool<std::vector<Mark>> m_shapes;
    std::vector<Symbol> m_symbols;
};

Movie assemble(const MovieDraft& draft) {
    return Assembler{}.assemble(draft);
}

void save(const MovieDraft& draft, const std::filesystem::path& folder, std::string_view path) {
    const Movie movie = assemble(draft);
    if (!is_playable(movie)) {
        throw std::logic_error(fmt::format("the layout of {} is not a playable movie", path));
    }
    const Bytes file = write_movie(movie);
    write_file(folder / fmt::format("{}{}", path, movie_extension),
               {reinterpret_cast<const char*>(file.data()), file.size()});
}

}  // namespace woodshed::authoring
