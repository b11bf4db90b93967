#include "authoring/engraving/press.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <fmt/format.h>

#include "authoring/engraving/svg.h"
#include "authoring/engraving/tools.h"
#include "authoring/graphics/theme.h"
#include "authoring/source/files.h"
#include "house_style.h"

namespace woodshed::authoring {
namespace {

constexpr Tool lilypond{"lilypond", "lilypond"};
constexpr Tool ghostscript{"gs", "ghostscript"};
constexpr Tool pdftocairo{"pdftocairo", "poppler-utils"};

/// LilyPond's staff space is five printer's points, and those of PDF are a little larger.
constexpr double points_per_space = 5 * 72 / 72.27;

/// In staff spaces: more than any gap within a system, less than the style leaves between two.
constexpr double system_gap = 20;

/// Scores by the file that keeps their picture.
using Batch = std::map<std::filesystem::path, std::string>;

std::filesystem::path picture_of(const std::string& score, const std::filesystem::path& cache) {
    const std::size_t hash = std::hash<std::string>{}(std::string{house_style} + score);
    return cache / fmt::format("{:016x}.svg", hash);
}

std::string book_of(const Batch& batch) {
    std::string book{house_style};
    for (const auto& [picture, score] : batch) {
        book += fmt::format("\\bookpart {{\n{}}}\n", score);
    }
    return book;
}

void print_afresh(const Batch& batch, const std::filesystem::path& cache) {
    const ScratchFolder scratch(cache);
    write_file(scratch.path() / "book.ly", book_of(batch));
    run(ghostscript, {"--version"}, scratch.path());  // LilyPond needs it, but would not say so.
    run(lilypond, {"--loglevel=WARNING", "book.ly"}, scratch.path());
    int page = 0;
    for (const auto& [picture, score] : batch) {
        const std::string number = std::to_string(++page);
        run(pdftocairo, {"-svg", "-f", number, "-l", number, "book.pdf", "page.svg"},
            scratch.path());
        std::filesystem::rename(scratch.path() / "page.svg", picture);
    }
}

/// The heights at which the systems of a page begin.
std::vector<double> system_tops(const Drawing& page) {
    std::vector<double> heights;
    for (const Fill& fill : page.fills()) {
        heights.push_back(fill.bounds().y);
    }
    std::ranges::sort(heights);
    std::vector<double> tops;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        if (i == 0 || heights[i] - heights[i - 1] > system_gap) {
            tops.push_back(heights[i]);
        }
    }
    return tops;
}

/// Patches of paper break the pencil lines of the tablature and hide nothing else. Beyond that,
/// the order is free, and from left to right a movie compresses best.
auto painting_order(const Fill& fill) {
    const int layer = fill.colour == palette::pencil ? 0 : fill.colour == palette::paper ? 1 : 2;
    return std::tuple{layer, std::round(fill.at.x * 10), fill.at.y};
}

Systems cut_into_systems(const Drawing& page) {
    const std::vector<double> tops = system_tops(page);
    const double left = page.bounds().x;
    Systems systems(tops.size());
    std::vector<Fill> fills = page.fills();
    std::ranges::stable_sort(fills, {}, painting_order);
    for (const Fill& fill : fills) {
        const auto top = std::ranges::upper_bound(tops, fill.bounds().y) - 1;
        systems[top - tops.begin()] += {fill.outline, fill.colour, fill.at - Point{left, *top}};
    }
    return systems;
}

}  // namespace

std::vector<Systems> print(std::span<const std::string> scores,
                           const std::filesystem::path& cache) {
    Batch missing;
    for (const std::string& score : scores) {
        if (const auto picture = picture_of(score, cache); !std::filesystem::exists(picture)) {
            missing.emplace(picture, score);
        }
    }
    if (!missing.empty()) {
        print_afresh(missing, cache);
    }

    std::vector<Systems> pieces;
    for (const std::string& score : scores) {
        const Drawing page = read_svg(read_file(picture_of(score, cache)));
        pieces.push_back(cut_into_systems(page.scaled(1 / points_per_space)));
    }
    return pieces;
}

}  // namespace woodshed::authoring
