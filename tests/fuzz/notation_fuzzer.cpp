/*
 * Hands arbitrary text to the readers of bars, diagrams and sheets, and asserts what must hold for
 * any bars that come out. Each reader runs in its own `attempt`, so a refusal by one does not keep
 * the text from the next. The checks are plain `assert`s and vanish if `NDEBUG` is defined.
 */
#include <cassert>
#include <cstdint>
#include <sstream>

#include "authoring/score/reading.h"
#include "authoring/score/theory.h"

// Any text is either refused with a `SourceError`, or read into a score that keeps the promises
// on which engraver and performer rely.

namespace woodshed::authoring {
namespace {

void assert_playable(const Event& event) {
    // Strings must strictly fall within an event: 5, 3, 1 passes, while 5, 5 fails. Starting one
    // above `string_count` admits the highest string as the first.
    int lower_string = string_count + 1;
    for (const Note& note : event.notes) {
        assert(note.string >= 1 && note.string < lower_string);
        assert(note.fret >= 0 && note.fret <= highest_fret);
        lower_string = note.string;
    }
}

void assert_sound(const Bar& bar, const Score& setting) {
    Ticks filled = 0;
    for (const Event& event : bar.events) {
        // Events must follow each other without gap or overlap, and none may be empty.
        assert(event.start == filled && event.length() > 0);
        assert_playable(event);
        if (const auto& chord = chord_at(bar, event.start)) {
            assert(!numeral_of(*chord, setting.key).empty());
        }
        filled += event.length();
    }
    // A bar may have no events at all, but one that has any must be filled exactly.
    assert(bar.events.empty() || filled == setting.bar_length());
}

void read_as_bars(const std::string& text, const Score& setting) {
    std::istringstream stream{text};
    std::vector<Words> lines;
    for (std::string line; std::getline(stream, line);) {
        lines.push_back({line});
    }
    for (const Bar& bar : read_bars(lines, setting)) {
        assert_sound(bar, setting);
    }
}

void read_every_way(const std::string& text) {
    Faults faults;
    faults.attempt([&] { read_as_bars(text, {.key{{'A'}}}); });
    faults.attempt([&] {
        read_as_bars(text, {.key{{'B', -1}, Key::Mode::minor}, .feel = Feel::twelve_eight});
    });
    faults.attempt([&] { read_diagram({text}); });
    if (text.starts_with("sheets")) {
        faults.attempt([&] { read_sheets(Source::parse(text, "fuzz.yaml")); });
    }
}

}  // namespace
}  // namespace woodshed::authoring

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    woodshed::authoring::read_every_way({data, data + size});
    return 0;
}
