#include "authoring/engraving/layout.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "authoring/engraving/extent.h"

namespace woodshed::authoring {
namespace {

/// The staff spaces in use. They are few, since a movie holds every glyph anew at each of them.
/// Music that needs less than the smallest is not legible.
constexpr std::array spaces{3.0, 3.2, 3.4, 3.65, 3.9, 4.2, 4.5, 4.85, 5.2,
                            5.6, 6.0, 6.5, 7.0,  7.6, 8.3, 9.0, 10.0, 11.0};
constexpr double largest_with_staff = 9;

constexpr double gap_between_systems = 1.5;
constexpr std::size_t phrase = 4;

/// What a line that is out of step with the phrases must gain in size to be worth it.
constexpr double price_of_short_lines = 0.93;
constexpr double price_of_odd_lines = 0.88;
constexpr double price_of_uneven_lines = 0.8;

using Starts = std::vector<std::size_t>;

struct Candidate {
    Layout layout;
    double merit = 0;
};

std::vector<std::size_t> line_lengths(const Starts& starts, std::size_t bar_count) {
    std::vector<std::size_t> lengths;
    for (std::size_t line = 0; line < starts.size(); ++line) {
        lengths.push_back((line + 1 < starts.size() ? starts[line + 1] : bar_count) - starts[line]);
    }
    return lengths;
}

/// Every way of breaking the bars into lines whose lengths differ by one at most.
std::vector<Starts> line_breakings(std::size_t bar_count) {
    std::vector<Starts> breakings;
    for (std::size_t lines = 1; lines <= bar_count; ++lines) {
        std::vector<std::size_t> lengths(lines, bar_count / lines);
        std::fill_n(lengths.begin(), bar_count % lines, bar_count / lines + 1);
        do {
            Starts& starts = breakings.emplace_back(lines);
            std::exclusive_scan(lengths.begin(), lengths.end(), starts.begin(), std::size_t{0});
        } while (std::ranges::prev_permutation(lengths).found);
    }
    return breakings;
}

double regularity(const std::vector<std::size_t>& lengths) {
    const auto [shortest, longest] = std::ranges::minmax(lengths);
    if (shortest != longest) {
        return price_of_uneven_lines;
    }
    if (longest == phrase) {
        return 1;
    }
    return phrase % longest == 0 ? price_of_short_lines : price_of_odd_lines;
}

/// The staff spaces at which the lines would just fill the box across, and down.
Point limits(const EngravingRequest& request, std::span<const BarExtent> bars,
             const Starts& starts) {
    double width = 0;
    double height = -gap_between_systems;
    for (const std::size_t length : line_lengths(starts, bars.size())) {
        const Rect system = system_extent(request, bars.first(length));
        width = std::max(width, system.width);
        height += system.height + gap_between_systems;
        bars = bars.subspan(length);
    }
    return {request.box.width / width, request.box.height / height};
}

}  // namespace

std::vector<Layout> layouts_for(const EngravingRequest& request) {
    const std::vector<BarExtent> bars = bar_extents(request);
    const double largest =
        request.staves == Staves::staff_and_tablature ? largest_with_staff : spaces.back();
    std::vector<Candidate> candidates;
    for (const Starts& starts : line_breakings(bars.size())) {
        const Point limit = limits(request, bars, starts);
        // Of two that are otherwise equal, the one with more air between its notes wins.
        const double worth =
            regularity(line_lengths(starts, bars.size())) + std::min(limit.x, 2 * limit.y) / 1000;
        for (const double space : spaces) {
            if (space <= std::min({limit.x, limit.y, largest})) {
                candidates.push_back({{starts, space}, space * worth});
            }
        }
    }
    std::ranges::stable_sort(candidates, std::greater{}, &Candidate::merit);

    std::vector<Layout> layouts(candidates.size());
    std::ranges::transform(candidates, layouts.begin(), &Candidate::layout);
    return layouts;
}

}  // namespace woodshed::authoring
