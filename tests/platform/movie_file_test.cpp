/*
 * Checks that a movie survives being written and read, and that damaged or inconsistent files are
 * refused. All tests start from one small valid movie. Truncations and changed bytes are made in
 * the written file, while the range faults are made in the movie before writing, so that such a
 * file is intact and only a check of its contents can refuse it.
 */
#include "platform/movie/movie_file.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace woodshed {
namespace {

Movie small_movie() {
    Outline petal;
    petal.move_to({0, 0}).curve_to({4, -8}, {8, 8}, {12.5, 0}).line_to({6, 3});
    // The button comes first because the root refers to it by index 0. The root is the last
    // symbol.
    const Symbol button{"", 2, {{"look", {1, 2}, {{1, 0}, {2, std::nullopt}}}}};
    const Symbol root{"root",
                      5,
                      {{"button", {2, 5}, {{2, std::nullopt, {10, 20}}}, 0}},
                      {{"recordings/a-1", {2, 4}, Loop{Seconds{1}, Seconds{3}}}},
                      3};
    return {12,
            {{0x11223344}},
            {Outline::rectangle({0, 0, 48, 48}), petal},
            {{{{0, 0, 32, 64}, {1, 0, -320, 32}}}},
            {button, root}};
}

TEST(MovieFile, KeepsWhatWasWritten) {
    const Bytes file = write_movie(small_movie());
    const auto movie = read_movie(file);
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->outlines, small_movie().outlines);
    EXPECT_EQ(movie->shapes[0].marks, small_movie().shapes[0].marks);
    // The rectangle lies at (1, 2) and reaches to (49, 50). The petal lies at (-10, 1), and its
    // control points at -8 take the top to -7. Together they span 59 by 57. Control points count
    // in full, though the curve itself does not rise that far.
    EXPECT_EQ(movie->shapes[0].bounds, (Rect{-10, -7, 59, 57}));
    // Equal bytes also cover the fields that are not compared above.
    EXPECT_EQ(write_movie(*movie), file);
}

TEST(MovieFile, RefusesEveryTruncationAndEveryChangedByte) {
    const Bytes file = write_movie(small_movie());
    for (std::size_t place = 0; place < file.size(); ++place) {
        // Cuts of all lengths are tried, from the empty file to one that lacks just its last byte.
        EXPECT_FALSE(read_movie(std::span{file}.first(place))) << "cut at " << place;
        Bytes corrupt = file;
        corrupt[place] ^= 0x10;
        EXPECT_FALSE(read_movie(corrupt)) << "changed at " << place;
    }
}

// Each level adds a symbol that holds `width` copies of the one that was last, and so becomes the
// new root. Instances multiply: a depth of 8 and a width of 10 make a hundred million from only
// eight more symbols.
void nest(Movie& movie, int depth, int width) {
    for (int level = 0; level < depth; ++level) {
        const Placement inner{"", {1, 1}, {{1}}, static_cast<Index>(movie.symbols.size() - 1)};
        movie.symbols.push_back({"", 1, std::vector(width, inner)});
    }
}

TEST(MovieFile, RefusesAnIntactFileThatIsOutOfRange) {
    const auto button = [](Movie& movie) -> Placement& { return movie.symbols[1].placements[0]; };
    const auto cue = [](Movie& movie) -> Cue& { return movie.symbols[1].cues[0]; };
    const std::vector<std::pair<const char*, std::function<void(Movie&)>>> faults{
        {"no root", [](Movie& m) { m.symbols.clear(); }},
        {"no frame rate", [](Movie& m) { m.frame_rate = NAN; }},
        {"outline", [](Movie& m) { m.shapes[0].marks[0].outline = 2; }},
        {"colour", [](Movie& m) { m.shapes[0].marks[0].colour = 1; }},
        {"empty shape", [](Movie& m) { m.shapes[0].marks.clear(); }},
        {"shape", [&](Movie& m) { button(m).poses[0].shape = 1; }},
        {"place", [&](Movie& m) { button(m).poses[0].at.x = INFINITY; }},
        {"frames", [&](Movie& m) { button(m).frames.last = 6; }},
        {"late first pose", [&](Movie& m) { button(m).poses[0].from = 3; }},
        {"clip inside itself", [&](Movie& m) { button(m).symbol = 1; }},
        {"too deep", [](Movie& m) { nest(m, 100, 1); }},
        {"too many instances", [](Movie& m) { nest(m, 8, 10); }},
        {"too many recordings",
         [&](Movie& m) {
             // The cue is copied before `resize` moves the elements it refers to. A hundred cues
             // in a hundred instances make ten thousand recordings.
             m.symbols[1].cues.resize(100, Cue{cue(m)});
             nest(m, 2, 10);
         }},
        {"too much to draw",
         [](Movie& m) {
             // The added marks are zero and thus valid by themselves, so only their number,
             // multiplied by the hundred instances, can be refused.
             m.shapes[0].marks.resize(20'000);
             nest(m, 2, 10);
         }},
        {"recording above the folder", [&](Movie& m) { cue(m).recording = "../secret"; }},
        {"recording from the root", [&](Movie& m) { cue(m).recording = "/etc/secret"; }},
        {"recording on another host", [&](Movie& m) { cue(m).recording = "http://host/a"; }},
        {"empty loop", [&](Movie& m) { cue(m).loop = Loop{}; }},
    };
    for (const auto& [name, spoil] : faults) {
        // Each fault gets a fresh movie, so none can be refused on account of an earlier one.
        Movie movie = small_movie();
        spoil(movie);
        EXPECT_FALSE(read_movie(write_movie(movie))) << name;
    }
}

}  // namespace
}  // namespace woodshed
