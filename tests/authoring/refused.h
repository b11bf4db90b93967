#pragma once

#include <string>

#include <gmock/gmock.h>

#include "authoring/source/source_error.h"

namespace woodshed::authoring {

/// The compiler's message if `read` is refused, and nothing if it is not.
template <class Read>
std::string refusal_of(const Read& read) {
    try {
        read();
    } catch (const SourceError& error) {
        return error.what();
    }
    return "";
}

/// Matches a function that throws a `SourceError` at `place`, "file:line", which gives `reason`.
inline auto is_refused(const std::string& place, const std::string& reason) {
    return testing::ThrowsMessage<SourceError>(
        testing::AllOf(testing::HasSubstr(place + ": "), testing::HasSubstr(reason)));
}

}  // namespace woodshed::authoring
