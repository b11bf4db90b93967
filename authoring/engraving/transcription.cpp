#include "authoring/engraving/transcription.h"

#include <algorithm>

#include <fmt/format.h>

#include "authoring/engraving/parts.h"
#include "authoring/engraving/spans.h"
#include "authoring/score/theory.h"

namespace woodshed::authoring {
namespace {

/// LilyPond sets everything at its own size, on lines as long as the layout needs.
constexpr double points_per_space = 5;

std::string length_of(Ticks written) {
    const bool dotted = whole_note % written != 0;
    return dotted ? fmt::format("{}.", whole_note * 3 / (2 * written))
                  : fmt::format("{}", whole_note / written);
}

std::string grace_text(const Written& written) {
    const std::string graces = written.grace + written.unbent;
    return graces.empty() ? "" : "\\grace { " + graces + " } ";
}

std::string event_text(const Event& event, const Written& written) {
    return fmt::format("{}{}{} ", event.notes.empty() ? "r" : "<" + written.notes + ">",
                       length_of(event.written), written.signs);
}

bool fingers_a_triplet(const std::vector<SpeltBar>& bars) {
    const auto is_fingered_triplet = [](const SpeltEvent& event) {
        return event.event.triplet && std::ranges::any_of(event.notes, &SpeltNote::shows_finger);
    };
    return std::ranges::any_of(
        bars, [&](const SpeltBar& bar) { return std::ranges::any_of(bar, is_fingered_triplet); });
}

std::string remark_on(const Bar& bar, const Change& change) {
    if (change.start == 0 && !bar.remark.empty()) {
        return bar.remark;
    }
    if (change.band == Change::Band::stops) {
        return "stop";
    }
    return change.start == 0 && bar.events.empty() ? "?" : "";
}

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
            m_request.chord_symbols == ChordSymbols::shown ? chords() : "",
            has_staff() ? staff() : "", tablature(),
            m_request.box.width / m_layout.space * points_per_space,
            has_staff() ? "" : R"(\context { \Score \tablatureAlone })");
    }

private:
    bool has_staff() const { return m_request.staves == Staves::staff_and_tablature; }
    bool begins_line(std::size_t bar) const { return std::ranges::count(m_layout.starts, bar) > 0; }
    const char* metre() const {
        return m_score.feel == Feel::twelve_eight ? "\\twelveEight" : "\\fourFour";
    }

    std::string staff() const {
        std::string text =
            fmt::format("\\new Staff {{ \\clef \"treble_8\" \\key {} \\{} {}\n",
                        lilypond_name(m_score.key.tonic),
                        m_score.key.mode == Key::Mode::minor ? "minor" : "major", metre());
        for (const SpeltBar& bar : m_bars) {
            text += bar_text(bar, on_staff) + '\n';
        }
        return text + "}\n";
    }

    std::string tablature() const {
        std::string text = fmt::format("\\new Staff \\with {{ \\{}Tablature }} {{ {}\n",
                                       has_staff() ? "bare" : "rhythm", metre());
        text += !has_staff() && fingers_a_triplet(m_bars) ? "\\lowFingers " : "";
        Spans spans;
        for (std::size_t bar = 0; bar < m_bars.size(); ++bar) {
            text += bar > 0 && begins_line(bar) ? "\\break " : "";
            text += m_bars[bar].empty() ? spans.close() : "";
            text += bar_text(m_bars[bar], [&](const SpeltEvent& event) {
                Written written = tablature_event(event, bar);
                written.signs += spans.at(event.event);
                return written;
            });
            text += '\n';
        }
        return text + spans.close() + "\\bar \"|.\" }\n";
    }

    Written tablature_event(const SpeltEvent& event, std::size_t bar) const {
        if (has_staff()) {
            const bool reminds = begins_line(bar) && event.event.start == 0;
            return in_tablature(event, reminds ? TiedNumbers::shown : TiedNumbers::hidden);
        }
        Written written = in_tablature(event, TiedNumbers::shown);
        written.unbent.clear();  // There is no staff to keep in step with.
        written.signs += articulations(event.event);
        return written;
    }

    template <class Write>
    std::string bar_text(const SpeltBar& bar, Write write) const {
        if (bar.empty()) {
            return fmt::format("\\repeat unfold 4 {{ \\slash r4*{}/{} }}", m_score.beat(),
                               quarter_note);
        }
        std::string text;
        std::optional<int> triplet;
        for (const SpeltEvent& event : bar) {
            const Written written = write(event);
            const bool regroups = event.event.triplet != triplet;
            text += regroups && triplet ? "} " : "";
            triplet = event.event.triplet;
            text += grace_text(written) + (regroups && triplet ? "\\tuplet 3/2 { " : "");
            text += event_text(event.event, written);
        }
        return triplet ? text + '}' : text;
    }

    /// A chord is named where it changes, where it has a remark, and at the start of every line.
    std::string chords() const {
        std::string text;
        std::string last;
        for (std::size_t bar = 0; bar < m_bars.size(); ++bar) {
            const std::vector<Change>& changes = m_score.bars[bar].changes;
            for (std::size_t i = 0; i < changes.size(); ++i) {
                const Ticks end =
                    i + 1 < changes.size() ? changes[i + 1].start : m_score.bar_length();
                const std::string name = chord_text(changes[i]);
                const std::string remark = remark_on(m_score.bars[bar], changes[i]);
                const bool shown = name != last || !remark.empty() || (i == 0 && begins_line(bar));
                text += shown ? fmt::format("\\chord {} {} \"{}\"\n", end - changes[i].start, name,
                                            remark)
                              : fmt::format("s1*{}/{}\n", end - changes[i].start, whole_note);
                last = name;
            }
        }
        return text;
    }

    std::string chord_text(const Change& change) const {
        if (!change.chord) {
            return R"("N.C." "")";
        }
        const bool numbered = m_request.numerals == Page::Numerals::shown;
        return fmt::format(R"("{}" "{}")", name_of(*change.chord),
                           numbered ? numeral_of(*change.chord, m_score.key) : "");
    }

    const EngravingRequest& m_request;
    const Score& m_score;
    const Layout& m_layout;
    std::vector<SpeltBar> m_bars;
};

}  // namespace

std::string transcribe(const EngravingRequest& request, const Layout& layout) {
    return Transcriber{request, layout}.score();
}

}  // namespace woodshed::authoring
