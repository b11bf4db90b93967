#pragma once

#include <vector>

#include "authoring/graphics/timeline.h"
#include "authoring/score/score.h"
#include "authoring/source/files.h"
#include "authoring/source/source.h"

namespace woodshed::authoring {

/// The music that the panels show, which is the same in every language.
struct Examples {
    /// Engravings are made in these boxes, and moved to their place.
    static constexpr Rect music_box{0, 0, 304, 176};
    static constexpr Rect sign_box{0, 0, 124, 96};

    struct SheetPage {
        Score score;
        Drawing music;
        Timeline audio_button;
    };

    Words label;
    std::vector<SheetPage> pages;
    std::vector<Drawing> rhythm_signs;  ///< A bar of tablature for each sign.
    std::vector<Drawing> lead_signs;
    Diagram chord;
    Diagram scale;
};

/// Engraves the examples, and writes their recordings.
Examples make_examples(const Source& source, const Folders& folders);

}  // namespace woodshed::authoring
