#pragma once

#include <vector>

#include "authoring/source/source.h"
#include "course/tips/tips_table.h"

namespace woodshed::authoring {

/// What a tips module says in one language.
struct TipWords {
    struct Entry {
        Words title;
        Words advice;
    };

    Words slow;
    Words fast;
    Words intro;  ///< How to start, and how to replay a section.
    std::vector<Entry> entries;

    const Words& pace(const course::Tip& tip) const {
        return tip.pace == course::Tip::Pace::slow ? slow : fast;
    }
    const Entry& entry(const course::Tip& tip) const { return entries.at(tip.number - 1); }
};

TipWords read_tip_words(const Source& source);

}  // namespace woodshed::authoring
