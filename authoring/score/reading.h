#pragma once

#include <vector>

#include "authoring/score/faults.h"
#include "authoring/score/score.h"
#include "authoring/source/source.h"

// Reads the notation of docs/notation.md. What comes back has passed every check; what does not
// pass is refused with a `SourceError`.

namespace woodshed::authoring {

/// Key, tempo, feel, groove and tone come from `piece`, or else from `defaults`; the bars from its
/// `music`. Other keys are the caller's business.
Score read_score(const Source& piece, const Source& defaults);

/// A bar for each line, in the key and feel of `setting`, whose own bars play no part.
std::vector<Bar> read_bars(const std::vector<Words>& lines, const Score& setting);

/// A score of two to twelve bars, and what is shown with it. Other keys are the caller's business.
Page read_page(const Source& page, const Source& defaults);

/// The diagram's name is made ready for display: "B♭7".
Diagram read_diagram(const Words& words);

/// The sheets of a lesson. Refuses unknown keys, and two sheets with one label.
std::vector<Sheet> read_sheets(const Source& file);

/// The same, but goes on after a faulty sheet or page, which it leaves without bars.
std::vector<Sheet> read_sheets(const Source& file, Faults& faults);

}  // namespace woodshed::authoring
