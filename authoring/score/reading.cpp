/*
 * Assembles sheets, pages and scores from the source. A sheet supplies the defaults for its pages,
 * and a score's setting is read before its music, because the bars depend on key and feel. With a
 * `Faults` at hand, each sheet and each page is attempted on its own, so that a refusal in one
 * does not keep the others from being read. The other `read_sheets` runs the same code and then
 * throws the first fault collected.
 */
#include "authoring/score/reading.h"

#include <algorithm>
#include <set>

#include "authoring/score/bar_reader.h"
#include "authoring/score/harmony.h"
#include "authoring/score/names.h"

namespace woodshed::authoring {
namespace {

constexpr int slowest_tempo = 30;
constexpr int fastest_tempo = 300;
constexpr int fewest_bars = 2;
constexpr int most_bars = 12;
constexpr int room_for_diagrams = 4;  ///< In chords; a scale is as wide as two.

/// `names` are in the order of the enumeration, whose first value is the default.
template <class Choice>
Choice read_choice(const std::optional<Source>& source,
                   std::initializer_list<std::string_view> names) {
    if (!source) {
        return Choice{};
    }
    const Words words = source->words();
    const auto* name = std::ranges::find(names, words.text);
    if (name == names.end()) {
        throw SourceError(words.location, "unknown choice \"{}\"; expected one of: {}", words.text,
                          fmt::join(names, ", "));
    }
    // The position in the list becomes the value, so list and enumeration must change together:
    // `funk` stands at position 3, as does `Groove::funk`.
    return static_cast<Choice>(name - names.begin());
}

int read_tempo(const Source& source) {
    const int tempo = source.number();
    if (tempo < slowest_tempo || tempo > fastest_tempo) {
        throw SourceError(source.location(), "a tempo lies between {} and {}", slowest_tempo,
                          fastest_tempo);
    }
    return tempo;
}

Score read_setting(const Source& piece, const Source& defaults) {
    // A key that both lack is asked of the piece, so that the refusal names its line.
    const auto giver = [&](std::string_view key) {
        return !piece.find(key) && defaults.find(key) ? defaults : piece;
    };
    // Key, tempo and feel must come from one source or the other. Groove and tone are looked up
    // with `find`, and fall back to the first value of their enumeration if both sources lack
    // them.
    return {
        .key = read_key(giver("key")["key"].words()),
        .tempo = read_tempo(giver("tempo")["tempo"]),
        .feel = read_choice<Feel>(giver("feel")["feel"], {"shuffle", "straight", "12/8"}),
        .groove = read_choice<Groove>(giver("groove").find("groove"),
                                      {"blues", "jazz", "rumba", "funk", "walking"}),
        .tone = read_choice<Tone>(giver("tone").find("tone"), {"clean", "overdrive"}),
        .location = piece.location(),
    };
}

std::vector<Diagram> read_diagrams(const Source& list) {
    std::vector<Diagram> diagrams;
    int width = 0;
    for (const Source& entry : list.list()) {
        diagrams.push_back(read_diagram(entry.words()));
        // A scale and two chords come to 2 + 1 + 1 = 4 and fit. Two scales and a chord come to 5,
        // and the fault is placed at the entry that goes over.
        width += diagrams.back().kind == Diagram::Kind::scale ? 2 : 1;
        if (width > room_for_diagrams) {
            throw SourceError(entry.location(),
                              "a page has room for four chords, two scales, or a scale and two "
                              "chords");
        }
    }
    return diagrams;
}

void read_sheet(const Source& source, Sheet& sheet, Faults& faults) {
    source.allow_only({"label", "key", "tempo", "feel", "groove", "tone", "pages"});
    sheet.label = source["label"].words();
    const std::vector<Source> pages = source["pages"].list(sheet.pages.size());
    for (std::size_t index = 0; index < pages.size(); ++index) {
        faults.attempt([&] {
            pages[index].allow_only({"key", "tempo", "feel", "groove", "tone", "caption",
                                     "numerals", "diagrams", "music"});
            // The assignment happens after the page has been read in full, so a faulty page leaves
            // the default one, without bars, in its place.
            sheet.pages.at(index) = read_page(pages[index], source);
        });
    }
}

void check_labels(const std::vector<Sheet>& sheets, Faults& faults) {
    // The set holds views into the labels, so `sheets` must not change while it is in use. Empty
    // labels are passed over, which spares a sheet that failed before its label was read.
    std::set<std::string_view> seen;
    for (const Sheet& sheet : sheets) {
        if (!sheet.label.text.empty() && !seen.insert(sheet.label.text).second) {
            faults.add(
                {sheet.label.location, "another sheet is labelled \"{}\"", sheet.label.text});
        }
    }
}

}  // namespace

Score read_score(const Source& piece, const Source& defaults) {
    // The setting comes first because `read_bars` takes its bar length from it: 4 * 24 = 96 ticks
    // in 4/4, and 4 * 36 = 144 in 12/8.
    Score score = read_setting(piece, defaults);
    score.bars = read_bars(piece["music"].lines(), score);
    if (score.bars.empty()) {
        throw SourceError(piece["music"].location(), "the music has no bars");
    }
    return score;
}

std::vector<Bar> read_bars(const std::vector<Words>& lines, const Score& setting) {
    BarReader reader{setting.bar_length()};
    std::vector<Bar> bars;
    for (const Words& line : lines) {
        if (auto bar = reader.read(line)) {
            bars.push_back(std::move(*bar));
        }
    }
    // Harmony is checked once the bars are complete, since the check takes them as one run.
    check_harmony(bars, setting);
    return bars;
}

Page read_page(const Source& page, const Source& defaults) {
    Page result{.score = read_score(page, defaults)};
    if (const auto bars = std::ssize(result.score.bars); bars < fewest_bars || bars > most_bars) {
        throw SourceError(page["music"].location(), "a page has {} to {} bars, not {}", fewest_bars,
                          most_bars, bars);
    }
    if (const auto diagrams = page.find("diagrams")) {
        result.diagrams = read_diagrams(*diagrams);
    }
    if (const auto caption = page.find("caption")) {
        result.caption = caption->words();
    }
    result.numerals = read_choice<Page::Numerals>(page.find("numerals"), {"hidden", "shown"});
    return result;
}

std::vector<Sheet> read_sheets(const Source& file) {
    Faults faults;
    std::vector<Sheet> sheets = read_sheets(file, faults);
    // By now the whole file has been read, and repeated labels have been looked for after the last
    // sheet.
    if (!faults.all().empty()) {
        throw SourceError{faults.all().front()};
    }
    return sheets;
}

std::vector<Sheet> read_sheets(const Source& file, Faults& faults) {
    file.allow_only({"sheets"});
    std::vector<Sheet> sheets;
    for (const Source& source : file["sheets"].list()) {
        // The sheet is added before it is read, so a faulty one still keeps its place in the list.
        // The reference stays good because the vector does not grow again until `read_sheet` has
        // ended.
        faults.attempt([&] { read_sheet(source, sheets.emplace_back(), faults); });
    }
    check_labels(sheets, faults);
    return sheets;
}

}  // namespace woodshed::authoring
