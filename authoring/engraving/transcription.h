#pragma once

#include <string>

#include "authoring/engraving/layout.h"

namespace woodshed::authoring {

/// The request as a LilyPond `\score`, broken into the layout's lines.
std::string transcribe(const EngravingRequest& request, const Layout& layout);

}  // namespace woodshed::authoring
