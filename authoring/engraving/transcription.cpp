/*
 * Writes a whole score as one LilyPond score block: chord names, an optional staff, and the
 * tablature. Transcriber spells the score once, and staff and tablature then share bar_text, which
 * lays out a bar and asks a given function for the text of each event. The tablature goes line by
 * line through the layout and also carries the line breaks and bar lines. Its Spans object holds
 * what is still open, so events must reach it once each, in playing order.
 */
#include "authoring/engraving/transcription.h"

#include <algorithm>

#include <fmt/format.h>

#include "authoring/engraving/labels.h"
#include "authoring/engraving/parts.h"
#include "authoring/engraving/spans.h"

namespace woodshed::authoring {
namespace {

/// LilyPond sets everything at its own size, on lines as long as the layout needs.
constexpr double points_per_space = 5;

// Handles plain and singly dotted lengths, and needs one above zero. A quarter divides the whole
// note and gives "4". Three eighths does not, and 3 / (2 * 3/8) gives "4.".
std::string length_of(Ticks written) {
    const bool dotted = whole_note % written != 0;
    return dotted ? fmt::format("{}.", whole_note * 3 / (2 * written))
                  : fmt::format("{}", whole_note / written);
}

// Both kinds of small note go into one grace group, the adorning ones first.
std::string grace_text(const Written& written) {
    const std::string graces = written.grace + written.unbent;
    return graces.empty() ? "" : "\\grace { " + graces + " } ";
}

std::string event_text(const Event& event, const Written& written) {
    return fmt::format("{}{}{} ", event.notes.empty() ? "r" : "<" + written.notes + ">",
                       length_of(event.written), written.signs);
}

/// Triplet numbers and fingers would stand in one row, and be taken for each other.
bool mixes_fingers_and_triplets(std::span<const SpeltBar> bars) {
    const auto is_fingered_triplet = [](const SpeltEvent& event) {
        return event.event.triplet && std::ranges::any_of(event.notes, &SpeltNote::shows_finger);
    };
    return std::ranges::any_of(
        bars, [&](const SpeltBar& bar) { return std::ranges::any_of(bar, is_fingered_triplet); });
}

// Holds references to the request and the layout, which must outlive it.
class Transcriber {
public:
    Transcriber(const EngravingRequest& request, const Layout& layout)
        : m_request(request),
          m_score(request.score),
          m_layout(layout),
          m_bars(spell_out(m_score)) {}

    std::string score() const {
        return fmt::format(
            "\\score {{ <<\n\\new ChordNames {{\n{}}}\n{}{}>>\n"
            "\\layout {{ line-width = {:.1f}\\pt {} }} }}\n",
            chords(), has_staff() ? staff() : "", tablature(),
            m_request.box.width / m_layout.space * points_per_space,
            has_staff() ? "" : R"(\context { \Score \tablatureAlone })");
    }

private:
    bool has_staff() const { return m_request.staves == Staves::staff_and_tablature; }
    bool begins_line(std::size_t bar) const {
        return std::ranges::count(m_layout.lines, bar, &Line::first) > 0;
    }
    const char* metre() const {
        return m_score.feel == Feel::twelve_eight ? "\\twelveEight" : "\\fourFour";
    }

    std::string staff() const {
        std::string text =
            fmt::format("\\new Staff {{ \\clef \"treble_8\" \\key {} \\{} {}\n",
                        lilypond_name(m_score.key.tonic),
                        m_score.key.mode == Key::Mode::minor ? "minor" : "major", metre());
        for (const SpeltBar& bar : m_bars) {
            // Written for every bar, because an octave shift lasts until a 0 ends it.
            text += fmt::format("\\ottava {} {}\n", is_written_lower(bar) ? 1 : 0,
                                bar_text(bar, on_staff));
        }
        return text + "}\n";
    }

    std::string tablature() const {
        std::string text = fmt::format("\\new Staff \\with {{ \\{}Tablature }} {{ {}\n",
                                       has_staff() ? "bare" : "rhythm", metre());
        // Shared by all lines, so that a palm mute or a vibrato can run on over a line break.
        Spans spans;
        for (const Line& line : m_layout.lines) {
            text += tablature_line(line, spans);
        }
        return text + spans.close() + "}\n";
    }

    std::string tablature_line(const Line& line, Spans& spans) const {
        std::string text;
        if (!has_staff()) {
            // Decided line by line, so that one crowded line does not move the fingers in the
            // others.
            const auto bars = std::span{m_bars}.subspan(line.first, line.count);
            text = mixes_fingers_and_triplets(bars) ? "\\lowFingers " : "\\highFingers ";
        }
        for (std::size_t bar = line.first; bar < line.first + line.count; ++bar) {
            // A bar without events never calls the function below, so open lines have to end here.
            text += m_bars[bar].empty() ? spans.close() : "";
            text += bar_text(m_bars[bar], [&](const SpeltEvent& event) {
                Written written = tablature_event(event);
                written.signs += spans.at(event);
                return written;
            });
            text += fmt::format(" {}\n", bar_line_before(bar + 1));
        }
        return text;
    }

    Written tablature_event(const SpeltEvent& event) const {
        if (has_staff()) {
            const bool begins_bar = event.event.start == 0;
            // At the start of a bar a tied number is shown again in brackets. Elsewhere the staff
            // shows the tie, and the number stays hidden unless a sign needs it.
            return in_tablature(event, begins_bar ? TiedNumbers::bracketed : TiedNumbers::hidden);
        }
        // From a half note upwards, tied numbers go without brackets.
        const bool ringed = event.event.written >= whole_note / 2;
        Written written = in_tablature(event, ringed ? TiedNumbers::bare : TiedNumbers::bracketed);
        written.unbent.clear();  // There is no staff to keep in step with.
        // With a staff, on_staff writes these marks, so they are added here only when it is
        // absent.
        written.signs += articulations(event.event);
        return written;
    }

    template <class Write>
    std::string bar_text(const SpeltBar& bar, Write write) const {
        if (bar.empty()) {
            // Scaling each rest by the beat over a quarter note lets four slashes fill four beats
            // in either metre.
            return fmt::format("\\repeat unfold 4 {{ \\slash r4*{}/{} }}", m_score.beat(),
                               quarter_note);
        }
        std::string text;
        std::optional<int> triplet;
        for (const SpeltEvent& event : bar) {
            const Written written = write(event);
            // For groups 1, 1, 1, 2, 2, 2 and then none, this opens a tuplet at the first 1,
            // closes and reopens at the first 2, and closes at the end. Comparing the numbers
            // keeps neighbouring triplets apart.
            const bool regroups = event.event.triplet != triplet;
            text += regroups && triplet ? "} " : "";
            triplet = event.event.triplet;
            // Grace notes go between the old group's end and the new one's start, so they stand
            // before the tuplet and not inside it.
            text += grace_text(written) + (regroups && triplet ? "\\tuplet 3/2 { " : "");
            text += event_text(event.event, written);
        }
        // A group still open is closed with the bar, so no tuplet crosses a bar line.
        return triplet ? text + '}' : text;
    }

    /// A phrase that ends within a line ends in a double bar line, so that the form still shows.
    const char* bar_line_before(std::size_t bar) const {
        if (bar == m_bars.size()) {
            return m_request.last_bar_line == LastBarLine::final ? R"(\bar "|.")" : "";
        }
        // A line break comes before the phrase test, so a phrase that ends with its line gets no
        // double bar.
        if (begins_line(bar)) {
            return "\\break";
        }
        // Were a phrase 4 bars, a score of 12 could have double bars after 4 and 8, and a score of
        // 10 would have none.
        return m_bars.size() % phrase == 0 && bar % phrase == 0 ? R"(\bar "||")" : "";
    }

    /// A chord is named where it changes, where it has a remark, and at the start of every line.
    std::string chords() const {
        std::string text;
        std::string last;
        for (std::size_t bar = 0; bar < m_bars.size(); ++bar) {
            // Forgetting the last chord makes the first one of a line differ, so it is named
            // again.
            last = begins_line(bar) ? "" : last;
            for (const auto& [length, chord, numeral, remark] :
                 labels_over(m_score.bars[bar], m_request)) {
                text += chord == last && remark.empty()
                            ? fmt::format("s1*{}/{}\n", length, whole_note)
                            : fmt::format("\\chord {} \"{}\" \"{}\" \"{}\"\n", length, chord,
                                          numeral, remark);
                last = chord;
            }
        }
        return text;
    }

    const EngravingRequest& m_request;
    const Score& m_score;
    const Layout& m_layout;
    // Built from m_score, so it must stay declared after it.
    std::vector<SpeltBar> m_bars;
};

}  // namespace

std::string transcribe(const EngravingRequest& request, const Layout& layout) {
    return Transcriber{request, layout}.score();
}

}  // namespace woodshed::authoring
