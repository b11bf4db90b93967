#pragma once

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace woodshed::authoring {

/// A line of a source file, counted from 1.
struct Location {
    std::string file;
    int line = 0;
};

/// Text, and where it was written.
struct Words {
    std::string text;
    Location location;
};

/// The compiler's refusal of a source: "file:line: reason".
class SourceError : public std::runtime_error {
public:
    template <class... Arguments>
    SourceError(const Location& where, fmt::format_string<Arguments...> reason,
                Arguments&&... arguments)
        : std::runtime_error(
              fmt::format("{}:{}: {}", where.file, where.line,
                          fmt::format(reason, std::forward<Arguments>(arguments)...))) {}
};

}  // namespace woodshed::authoring
