/*
 * Reads the words of a tips module in one language, with one entry for each piece, which its slow
 * and fast tips share.
 */
#include "authoring/tips/tip_words.h"

#include "authoring/tips/tip_piece.h"

namespace woodshed::authoring {

TipWords read_tip_words(const Source& source) {
    source.allow_only({"slow", "fast", "start", "replay", "tips"});
    TipWords words{source["slow"].words(), source["fast"].words(), source["start"].words()};
    // with_words draws both as one text.
    words.intro.text += " " + source["replay"].words().text;
    for (const Source& tip : source["tips"].list(tip_piece_count)) {
        tip.allow_only({"title", "advice"});
        words.entries.push_back({tip["title"].words(), tip["advice"].words()});
    }
    return words;
}

}  // namespace woodshed::authoring
