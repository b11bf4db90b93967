#pragma once

#include "authoring/engraving/engraver.h"
#include "authoring/graphics/timeline.h"
#include "authoring/tips/tip_piece.h"
#include "authoring/tips/tip_words.h"

namespace woodshed::authoring {

/// What a tip's clip is made from.
struct Demonstration {
    course::Tip tip;
    TipPiece piece;                  ///< At the tip's pace.
    std::vector<Drawing> tablature;  ///< The engravings of `tablature_of`.
    Cue loop;
    Cue tail;  ///< It ends with the clip.
};

/// What a demonstration needs engraved: its loop, a bar or two at a time, then its ending.
std::vector<EngravingRequest> tablature_of(const Demonstration& demonstration);

/// The tip's clip, all but its words.
Timeline tip_clip(const Demonstration& demonstration);

/// That clip in one language.
Timeline with_words(Timeline clip, const Demonstration& demonstration, const TipWords& words);

}  // namespace woodshed::authoring
