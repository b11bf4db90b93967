/*
 * Adds up the room that bars and systems will need, from fixed widths and heights. bar_extents
 * spells out the score and reduces the events of each bar to one BarExtent, with room for its
 * labels; system_extent joins the bars of a line and adds the staves, clefs and key signature.
 * Both go through append, which sums the widths but keeps only the greatest height in each zone.
 * The notes of an event must run from lowest to highest.
 */
#include "authoring/engraving/extent.h"

#include <algorithm>
#include <cmath>

#include "authoring/engraving/labels.h"
#include "authoring/engraving/spans.h"

namespace woodshed::authoring {
namespace {

namespace width {
constexpr double clefs = 4.5;
constexpr double bar_line = 1.5;
constexpr double slash = 2.5;
constexpr double head = 2;
constexpr double accidental = 1.1;
constexpr double grace = 1.7;
constexpr double number = 1.95;
constexpr double second_digit = 0.85;
constexpr double sign = 1.1;      ///< A bend, a slide or a pair of brackets.
constexpr double doubling = 0.8;  ///< For a note twice as long.
constexpr double letter = 1.3;    ///< Of a chord symbol.
constexpr double small_letter = 1;
constexpr double after_label = 1.8;
constexpr double label_reach = 10;  ///< How far into its bar a label stands over the notes.
}  // namespace width

namespace height {
constexpr double chord_symbols = 2.3;
constexpr double staff = 4;
constexpr double octave = 3.5;
constexpr double between_staves = 3.4;
constexpr double clearance = 0.5;
constexpr double tablature = 7.5;
constexpr double number_overhang = 0.7;
constexpr double stem = 2.4;
constexpr double bend = 3.4;
constexpr double row = 1.4;  ///< Of fingers, letters, triplet numbers or wavy lines.
}  // namespace height

void at_least(double& value, double to) {
    value = std::max(value, to);
}

double staff_width(const SpeltEvent& event) {
    double total = width::head + (event.has_grace() ? width::grace : 0) +
                   (event.has_unbent() ? width::grace : 0);
    total += width::accidental * event.accidentals;
    // Heads a step or less apart cannot share a column, so one moves aside. Comparing neighbours
    // is enough because the notes are in order of pitch.
    const auto is_second = [](const SpeltNote& low, const SpeltNote& high) {
        return std::abs(high.sounding.step - low.sounding.step) <= 1;
    };
    const bool has_second = std::ranges::adjacent_find(event.notes, is_second) != event.notes.end();
    return total + (has_second ? width::accidental : 0);
}

// The numbers of an event stand in one column, so the widest decides. A grace note doubles the
// number's room: fret 12 with a grace note and a bend takes (1.95 + 0.85) * 2 + 1.1 = 6.7.
double tablature_width(const SpeltEvent& event) {
    double widest = width::number;
    for (const SpeltNote& note : event.notes) {
        const double number = width::number + (note.fret > 9 ? width::second_digit : 0);
        const bool signed_note =
            note.bend != Bend::none || note.attack == Attack::tied || note.attack == Attack::slide;
        at_least(widest, number * (note.grace ? 2 : 1) + (signed_note ? width::sign : 0));
    }
    const auto arrows = std::ranges::count_if(
        event.notes, [](const Note& note) { return note.bend != Bend::none; });
    return widest + (arrows > 1 ? width::sign : 0);
}

/// Longer notes are given more room, but far less than in proportion.
double width_for_length(const Event& event) {
    // Each doubling of the length adds 0.8: an eighth gets 1.95, a quarter 2.75 and a half note
    // 3.55.
    return width::number +
           width::doubling * std::log2(static_cast<double>(event.length()) / eighth_note);
}

// These demands share the same stretch of the line, so the greatest counts and not their sum.
double width_of(const SpeltEvent& event, Staves staves) {
    const bool shakes = std::ranges::any_of(event.notes, &Note::vibrato);
    return std::max({shakes ? vibrato_of(event.event).least_end : 0, width_for_length(event.event),
                     tablature_width(event),
                     staves == Staves::staff_and_tablature ? staff_width(event) : 0});
}

double width_of(const std::vector<Label>& labels) {
    const auto letters = [](const std::string& text) {
        // Bytes that continue a UTF-8 character are skipped, so "→" counts as one letter and not
        // as three.
        const auto begins_letter = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
        return static_cast<double>(std::ranges::count_if(text, begins_letter));
    };
    double total = 0;
    for (const Label& label : labels) {
        total += width::letter * letters(label.chord) + width::after_label +
                 width::small_letter * letters(label.numeral + label.remark);
    }
    return total;
}

// String 1 is the top line, so its numbers and signs reach higher. Bends, grace notes and slurs
// compete for the maximum, while a wavy line and a sustain mark each add a row on top: a shaken
// quarter on string 2 with no other sign takes 0.5 + 1.4 = 1.9.
double height_over_tablature(const SpeltEvent& event) {
    double total =
        event.notes.empty() || event.notes.back().string > 1 ? 0 : height::number_overhang;
    for (const SpeltNote& note : event.notes) {
        if (note.bend != Bend::none) {
            at_least(total, height::bend + (note.string == 1 ? height::number_overhang : 0));
        } else if (note.grace || note.is_slurred()) {
            at_least(total, note.string == 1 ? 2 * height::row : height::row);
        }
    }
    if (std::ranges::any_of(event.notes, &Note::vibrato) &&
        !vibrato_of(event.event).follows_arrow) {
        total = std::max(total, height::clearance) + height::row;
    }
    return total + (event.event.sustain == Sustain::plain ? 0 : height::row);
}

double height_of_fingers(const SpeltEvent& event) {
    return height::row *
           static_cast<double>(std::ranges::count_if(event.notes, &SpeltNote::shows_finger));
}

/// Only what stands at one moment is stacked: a bend may reach up between two low notes.
BarExtent heights_with_staff(const SpeltEvent& event, double shift) {
    if (event.notes.empty()) {
        return {};
    }
    // Two steps make one staff space, so the octave's shift of 3.5 spaces is seven steps.
    const double low = event.notes.front().sounding.step / 2.0 - shift;
    const double high = event.notes.back().sounding.step / 2.0 - shift;
    const double stem = height::staff - 1 + (event.event.triplet ? height::row : 0);
    // The outer notes decide the stem, which points towards the middle line. Its side reserves 3
    // spaces, or 4.4 with a triplet number, and the other side 1. A single note 3 spaces above the
    // middle has its stem down and takes 3 + 1 - 2 = 2 over the staff.
    const bool stem_up = low + high < 0;
    const double over = std::max(0.0, high + (stem_up ? stem : 1) - height::staff / 2);
    const double under = std::max(0.0, -low + (stem_up ? 1 : stem) - height::staff / 2);
    return {.above = over + (shift > 0 ? height::row : 0),
            .between = under + height::clearance + height_over_tablature(event),
            .below = height::number_overhang + height_of_fingers(event)};
}

// Without a staff the stems hang under the tablature, so triplet numbers and fingers pile up below
// and `between` stays zero.
BarExtent heights_with_rhythm(const SpeltEvent& event) {
    return {
        .above = height_over_tablature(event),
        .below = height::stem + (event.event.triplet ? height::row : 0) + height_of_fingers(event)};
}

void append(BarExtent& all, const BarExtent& next) {
    all.width += next.width;
    at_least(all.above, next.above);
    at_least(all.between, next.between);
    at_least(all.below, next.below);
}

BarExtent extent_of(const SpeltBar& bar, const std::vector<Label>& labels, Staves staves) {
    BarExtent extent{width::bar_line + (bar.empty() ? Score::beats_per_bar * width::slash : 0)};
    const double shift = is_written_lower(bar) ? height::octave : 0;
    for (const SpeltEvent& event : bar) {
        BarExtent own = staves == Staves::staff_and_tablature ? heights_with_staff(event, shift)
                                                              : heights_with_rhythm(event);
        own.width = width_of(event, staves);
        // The event's own width is not added yet, so extent.width is where it begins. Under a
        // single label, events that begin at 1.5, 5.5 and 9.5 need room for it and one at 13.5
        // does not; with several labels, every event does.
        const bool under_label =
            !labels.empty() && (extent.width < width::label_reach || labels.size() > 1);
        own.above += under_label ? height::chord_symbols : 0;
        append(extent, own);
    }
    at_least(extent.width, width_of(labels));
    return extent;
}

}  // namespace

std::vector<BarExtent> bar_extents(const EngravingRequest& request) {
    std::vector<BarExtent> extents;
    for (const SpeltBar& bar : spell_out(request.score)) {
        // The number of extents so far is the index of the current bar, so this must come before
        // push_back, and spell_out must keep to the bars of the score in order.
        const auto labels = labels_over(request.score.bars[extents.size()], request);
        extents.push_back(extent_of(bar, labels, request.staves));
    }
    return extents;
}

Rect system_extent(const EngravingRequest& request, std::span<const BarExtent> bars) {
    BarExtent all;
    for (const BarExtent& bar : bars) {
        append(all, bar);
    }
    const double total = all.above + height::tablature + all.below;
    if (request.staves == Staves::tablature_with_rhythm) {
        return {0, 0, all.width, total};
    }
    // The staves stay at least 3.4 apart even if nothing hangs between them. In E major, with four
    // sharps, the clefs and signature take 4.5 + 1.1 * (4 + 1) = 10.
    return {0, 0,
            all.width + width::clefs + width::accidental * (signature_size(request.score.key) + 1),
            total + height::staff + std::max(all.between, height::between_staves)};
}

}  // namespace woodshed::authoring
