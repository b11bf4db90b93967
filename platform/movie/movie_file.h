#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/movie/movie.h"

namespace woodshed {

using Bytes = std::vector<std::uint8_t>;

/// The contents of a movie's file. Its outlines are rounded to the grid.
Bytes write_movie(const Movie& movie);

/// The movie in `file`, which is not trusted: what comes back is safe to play, and a file that is
/// truncated, corrupt or out of range in any way gives nothing.
std::optional<Movie> read_movie(std::span<const std::uint8_t> file);

/// `body` followed by the checksum that ends a movie's file.
Bytes sealed(Bytes body);

/// The body of `file`; nothing if its checksum is wrong.
std::optional<std::span<const std::uint8_t>> unsealed(std::span<const std::uint8_t> file);

/// Whether every index, frame, nesting and recording name of `movie` is within range.
bool is_playable(const Movie& movie);

}  // namespace woodshed
