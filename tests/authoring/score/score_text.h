#pragma once

#include <sstream>

#include "authoring/score/reading.h"

namespace woodshed::authoring {

/// The bars of `music`, a line each, as if they began on line 1 of "piece.yaml".
inline std::vector<Bar> bars_of(const std::string& music, const Score& setting = {.key{{'A'}}}) {
    std::istringstream stream{music};
    std::vector<Words> lines;
    for (std::string line; std::getline(stream, line);) {
        lines.push_back({line, {"piece.yaml", static_cast<int>(lines.size()) + 1}});
    }
    return read_bars(lines, setting);
}

}  // namespace woodshed::authoring
