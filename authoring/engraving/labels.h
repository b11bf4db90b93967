#pragma once

#include <string>
#include <vector>

#include "authoring/engraving/engraver.h"

namespace woodshed::authoring {

/// What stands over a change of chord. The numeral and the remark may be empty.
struct Label {
    Ticks length = 0;
    std::string chord;
    std::string numeral;
    std::string remark;
};

/// One for each change of the bar, or none if the request hides chord symbols.
std::vector<Label> labels_over(const Bar& bar, const EngravingRequest& request);

}  // namespace woodshed::authoring
