#include "authoring/engraving/layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "authoring/engraving/extent.h"

namespace woodshed::authoring {
namespace {

/// The staff spaces in use. They are few, since a movie holds every glyph anew at each of them.
/// Music that needs less than the smallest is not legible.
constexpr std::array spaces{3.0, 3.2, 3.4,  3.6, 3.8, 4.0, 4.2, 4.4, 4.65, 4.9,  5.2,
                            5.5, 5.8, 6.15, 6.5, 7.0, 7.6, 8.3, 9.0, 10.0, 11.0, 12.5};
constexpr double largest_with_staff = 9;

/// The share of its box that music may take, across and down. It is given air if it is large, and
/// set a little closer than it likes if it is small.
constexpr Point allowance(double space) {
    return space < 6 ? Point{1.08, 1} : Point{1, 0.97};
}

// A layout's merit is its size above this, so that size counts most where it is scarce, less a
// price for each flaw.
constexpr double illegible_space = 2;
constexpr double price_of_uneven_lines = 0.88;
constexpr double price_of_broken_phrases = 0.88;
constexpr double price_of_broken_form = 0.55;  ///< In its place, where numerals teach the chorus.
constexpr double weight_of_filling = 0.4;
constexpr double well_filled = 0.75;  ///< The share of its box beyond which a piece gains nothing.
constexpr double weight_of_balance = 0.2;

/// Every way of breaking the bars into lines of a phrase or less.
std::vector<std::vector<Line>> line_breakings(std::size_t bar_count) {
    if (bar_count == 0) {
        return {{}};
    }
    std::vector<std::vector<Line>> breakings;
    for (std::size_t last = std::min(phrase, bar_count); last > 0; --last) {
        for (std::vector<Line>& lines : line_breakings(bar_count - last)) {
            lines.push_back({bar_count - last, last});
            breakings.push_back(std::move(lines));
        }
    }
    return breakings;
}

bool teaches_form(const EngravingRequest& request) {
    return request.numerals == Page::Numerals::shown && request.score.bars.size() >= 2 * phrase;
}

double regularity(const std::vector<Line>& lines, const EngravingRequest& request) {
    const auto is_even = [&](const Line& line) { return line.count == lines.front().count; };
    const auto is_in_step = [](const Line& line) {
        return phrase % line.count == 0 && line.first % line.count == 0;
    };
    const double out_of_step =
        teaches_form(request) ? price_of_broken_form : price_of_broken_phrases;
    return (std::ranges::all_of(lines, is_even) ? 1 : price_of_uneven_lines) *
           (std::ranges::all_of(lines, is_in_step) ? 1 : out_of_step);
}

/// The room that some lines take, in staff spaces.
struct Block {
    double narrowest = 0;
    double widest = 0;
    double height = 0;
};

Block block_of(const std::vector<Line>& lines, std::span<const BarExtent> bars,
               const EngravingRequest& request) {
    Block block{.narrowest = HUGE_VAL, .height = -least_gap_between_lines};
    for (const Line& line : lines) {
        const Rect system = system_extent(request, bars.subspan(line.first, line.count));
        block.narrowest = std::min(block.narrowest, system.width);
        block.widest = std::max(block.widest, system.width);
        block.height += system.height + least_gap_between_lines;
    }
    return block;
}

}  // namespace

std::vector<Layout> layouts_for(const EngravingRequest& request) {
    const std::vector<BarExtent> bars = bar_extents(request);
    const double largest =
        request.staves == Staves::staff_and_tablature ? largest_with_staff : spaces.back();
    std::vector<Layout> layouts;
    for (const std::vector<Line>& lines : line_breakings(bars.size())) {
        const Block block = block_of(lines, bars, request);
        const double worth = regularity(lines, request) *
                             std::pow(block.narrowest / block.widest, weight_of_balance);
        for (const double space : spaces) {
            const double filling = block.height * space / request.box.height;
            const double crowding = block.widest * space / request.box.width;
            if (space <= largest && crowding <= allowance(space).x &&
                filling <= allowance(space).y) {
                layouts.push_back(
                    {lines, space,
                     (space - illegible_space) * worth *
                         std::pow(std::min(filling, well_filled), weight_of_filling)});
            }
        }
    }
    std::ranges::stable_sort(layouts, std::greater{}, &Layout::merit);
    return layouts;
}

}  // namespace woodshed::authoring
