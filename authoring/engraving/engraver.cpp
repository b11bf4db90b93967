#include "authoring/engraving/engraver.h"

namespace woodshed::authoring {

std::vector<Drawing> engrave(std::span<const EngravingRequest> requests,
                             const Folders& /*folders*/) {
    return std::vector<Drawing>(requests.size());  // Blank until LilyPond is wired in.
}

}  // namespace woodshed::authoring
