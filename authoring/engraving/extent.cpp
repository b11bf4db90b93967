#include "authoring/engraving/extent.h"

#include <algorithm>
#include <cmath>

#include "authoring/engraving/spelling.h"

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
constexpr double chord_symbol = 5;
}  // namespace width

namespace height {
constexpr double chord_symbols = 2.3;
constexpr double staff = 4;
constexpr double clef_overhang = 1;
constexpr double tablature = 7.5;
constexpr double number_overhang = 0.7;
constexpr double stem = 2.8;
constexpr double bend = 3.2;
constexpr double row = 1.4;  ///< Of fingers, letters, triplet numbers or wavy lines.
}  // namespace height

void at_least(double& value, double to) {
    value = std::max(value, to);
}

double staff_width(const SpeltEvent& event) {
    double total = width::head + (event.has_grace() ? width::grace : 0) +
                   (event.has_unbent() ? width::grace : 0);
    total += width::accidental * event.accidentals;
    const auto is_second = [](const SpeltNote& low, const SpeltNote& high) {
        return std::abs(high.sounding.step - low.sounding.step) <= 1;
    };
    const bool has_second = std::ranges::adjacent_find(event.notes, is_second) != event.notes.end();
    return total + (has_second ? width::accidental : 0);
}

double tablature_width(const SpeltEvent& event) {
    double widest = width::number;
    for (const SpeltNote& note : event.notes) {
        const double number = width::number + (note.fret > 9 ? width::second_digit : 0);
        const bool signed_note =
            note.bend != Bend::none || note.attack == Attack::tied || note.attack == Attack::slide;
        at_least(widest, number * (note.grace ? 2 : 1) + (signed_note ? width::sign : 0));
    }
    return widest;
}

/// Longer notes are given more room, but far less than in proportion.
double width_for_length(const Event& event) {
    return width::number +
           width::doubling * std::log2(static_cast<double>(event.length()) / eighth_note);
}

double height_over_tablature(const SpeltEvent& event) {
    double total = height::number_overhang;
    for (const SpeltNote& note : event.notes) {
        if (note.bend != Bend::none) {
            at_least(total, height::bend + (note.string == 1 ? height::number_overhang : 0));
        } else if (note.grace || (note.attack != Attack::picked && note.attack != Attack::tied)) {
            at_least(total, note.string == 1 ? height::bend : height::row);
        }
    }
    total += std::ranges::any_of(event.notes, &Note::vibrato) ? height::row : 0;
    return total + (event.event.sustain == Sustain::plain ? 0 : height::row);
}

double height_of_fingers(const SpeltEvent& event) {
    return height::row *
           static_cast<double>(std::ranges::count_if(event.notes, &SpeltNote::shows_finger));
}

void make_room_on_staff(BarExtent& bar, const SpeltEvent& event) {
    if (event.notes.empty()) {
        return;
    }
    const double low = event.notes.front().sounding.step / 2.0;
    const double high = event.notes.back().sounding.step / 2.0;
    const double stem = height::stem + (event.event.triplet ? height::row : 0);
    const bool stem_up = low + high < 0;
    at_least(bar.over_staff, high + (stem_up ? stem : 1) - height::staff / 2);
    at_least(bar.under_staff, -low + (stem_up ? 1 : stem) - height::staff / 2);
}

BarExtent extent_of(const SpeltBar& bar, const EngravingRequest& request) {
    const bool has_staff = request.staves == Staves::staff_and_tablature;
    BarExtent extent{width::bar_line + (bar.empty() ? Score::beats_per_bar * width::slash : 0)};
    for (const SpeltEvent& event : bar) {
        extent.width += std::max({width_for_length(event.event), tablature_width(event),
                                  has_staff ? staff_width(event) : 0});
        const double rhythm = has_staff || !event.event.triplet ? 0 : height::row;
        at_least(extent.over_tablature, height_over_tablature(event));
        at_least(extent.under_tablature, rhythm + height_of_fingers(event));
        make_room_on_staff(extent, event);
    }
    return extent;
}

}  // namespace

std::vector<BarExtent> bar_extents(const EngravingRequest& request) {
    std::vector<BarExtent> extents;
    for (const SpeltBar& bar : spell_out(request.score)) {
        const auto chords = static_cast<double>(request.score.bars[extents.size()].changes.size());
        extents.push_back(extent_of(bar, request));
        at_least(extents.back().width, chords * width::chord_symbol);
    }
    return extents;
}

Rect system_extent(const EngravingRequest& request, std::span<const BarExtent> bars) {
    BarExtent all{0, height::clef_overhang, height::clef_overhang};
    for (const BarExtent& bar : bars) {
        all.width += bar.width;
        at_least(all.over_staff, bar.over_staff);
        at_least(all.under_staff, bar.under_staff);
        at_least(all.over_tablature, bar.over_tablature);
        at_least(all.under_tablature, bar.under_tablature);
    }
    const double chords = request.chord_symbols == ChordSymbols::shown ? height::chord_symbols : 0;
    const double tablature = all.over_tablature + height::tablature + all.under_tablature;
    if (request.staves == Staves::tablature_with_rhythm) {
        return {0, 0, all.width, chords + tablature + height::stem};
    }
    const double staff = all.over_staff + height::staff + all.under_staff;
    return {0, 0,
            all.width + width::clefs + width::accidental * (signature_size(request.score.key) + 1),
            chords + staff + tablature + height::number_overhang};
}

}  // namespace woodshed::authoring
