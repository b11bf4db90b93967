#pragma once

#include <string>

#include <gmock/gmock.h>

#include "authoring/source/source_error.h"

namespace woodshed::authoring {

/// Matches a function that throws a `SourceError` at `place`, "file:line", which gives `reason`.
inline auto is_refused(const std::string& place, const std::string& reason) {
    return testing::ThrowsMessage<SourceError>(
        testing::AllOf(testing::HasSubstr(place + ": "), testing::HasSubstr(reason)));
}

}  // namespace woodshed::authoring
