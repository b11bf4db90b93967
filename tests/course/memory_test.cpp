/*
 * Opens and closes one lesson over and over and compares the heap in use after 50 rounds with that
 * after 1,000 more.
 */
#include <malloc.h>

#include "tests/course/learner.h"

namespace woodshed::testing {
namespace {

// Large blocks may be mapped outside the ordinary heap, and only hblkhd counts those.
std::size_t bytes_in_use() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST(Memory, IsFlatOverAThousandOpeningsOfALesson) {
    Learner learner;
    if (bytes_in_use() == 0) {
        GTEST_SKIP() << "the sanitizer has taken over the heap, and looks for leaks itself";
    }
    learner.open_menu("button_a", "consent_agree");
    const auto bytes_after = [&](int openings) {
        for (int opening = 0; opening < openings; ++opening) {
            learner.go({"btn_lec1_blues", "btn_lista_1", "btn_audio"});
            learner.close("btn_lec1_blues");
            learner.go({"ad_close"});
            // Empties the event list, which would otherwise grow with the rounds.
            learner.take_events();
        }
        return bytes_in_use();
    };
    // The first 50 rounds let caches fill before the measurement.
    const std::size_t early = bytes_after(50);
    const std::size_t late = bytes_after(1000);
    std::cout << early << " bytes, then " << late << '\n';

    // The heap's caches come and go, but the smallest block lost each time would add 32,000 bytes.
    EXPECT_LT(late, early + 16'000);
}

}  // namespace
}  // namespace woodshed::testing
