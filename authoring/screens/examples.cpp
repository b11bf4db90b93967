/*
 * Prepares the music that the panels share: two sheet pages with recordings, two sets of technique
 * signs, and two diagrams. Scores are read first and engraved in one batch for each group, and the
 * drawings are then used in the order of their requests. For a sheet page, the score that was
 * engraved is also the one recorded, so what is seen and what is heard agree.
 */
#include "authoring/screens/examples.h"

#include "authoring/engraving/engraver.h"
#include "authoring/score/reading.h"
#include "authoring/sheets/audio_button.h"
#include "authoring/sound/recordings.h"
#include "course/menu/catalogue.h"
#include "course/menu/panel_tables.h"

namespace woodshed::authoring {
namespace {

Timeline recorded_button(const Score& score, const std::string& recording, const Folders& folders) {
    const Seconds room = capacity(course::menu_audio_class, course::menu_frame_rate);
    // Recording comes before the button, which needs the length that it returns.
    const Seconds length = Studio{folders.cache}.record_page(
        score, room, recording_file(folders, recording), Framing::bare);
    return audio_button(course::menu_audio_class, course::menu_frame_rate, recording, length);
}

std::vector<Examples::SheetPage> sheet_pages(const Source& sheet, const Folders& folders) {
    std::vector<EngravingRequest> requests;
    for (const Source& page : sheet["pages"].list(course::two_pages.size())) {
        requests.push_back(
            {read_score(page, sheet), Staves::staff_and_tablature, Examples::music_box});
    }
    std::vector<Examples::SheetPage> pages;
    for (const Drawing& music : engrave(requests, folders)) {
        // The number of pages finished so far is the index of the current request, so this must be
        // read before push_back. The first page is thus request 0 and recording "examples/page_1".
        const Score& score = requests[pages.size()].score;
        const std::string recording = fmt::format("examples/page_{}", pages.size() + 1);
        pages.push_back({score, music, recorded_button(score, recording, folders)});
    }
    return pages;
}

/// Chord symbols take room from a sign, so only the bar that explains a stop has them.
ChordSymbols chord_symbols_of(const Bar& bar) {
    // A bar needs at least one change, as front() on an empty list is undefined.
    const bool stops = bar.changes.front().band == Change::Band::stops;
    return stops ? ChordSymbols::shown : ChordSymbols::hidden;
}

std::vector<Drawing> each_bar_alone(const Source& piece, const Folders& folders) {
    const Score score = read_score(piece, piece);
    std::vector<EngravingRequest> requests;
    for (const Bar& bar : score.bars) {
        requests.push_back({.score = score,
                            .staves = Staves::tablature_with_rhythm,
                            .box = Examples::sign_box,
                            .chord_symbols = chord_symbols_of(bar),
                            .last_bar_line = LastBarLine::plain});
        // The request starts as a copy of the whole score, so the bar keeps the piece's other
        // settings; then its bars are cut down to this one. The loop walks the original score,
        // which the cut leaves alone.
        requests.back().score.bars = {bar};
    }
    return engrave(requests, folders);
}

}  // namespace

Examples make_examples(const Source& source, const Folders& folders) {
    source.allow_only({"sheet", "rhythm_signs", "lead_signs", "chord", "scale"});
    // Designated initialisers run in the order written, so the sheet is engraved and recorded
    // before the signs are read.
    return {
        .label = source["sheet"]["label"].words(),
        .pages = sheet_pages(source["sheet"], folders),
        .rhythm_signs = each_bar_alone(source["rhythm_signs"], folders),
        .lead_signs = each_bar_alone(source["lead_signs"], folders),
        .chord = read_diagram(source["chord"].words()),
        .scale = read_diagram(source["scale"].words()),
    };
}

}  // namespace woodshed::authoring
