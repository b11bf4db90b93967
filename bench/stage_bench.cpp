// What a picture costs, from the tap or the tick that causes it to its last pixel in memory.

#include <benchmark/benchmark.h>

#include "bench/tourist.h"
#include "hosts/desktop/picture.h"

namespace woodshed::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double scale = 1080 / stage_area.width;

/// Times each tap: finding the control, the turn, any load, and the picture.
class TimedTourist : public Tourist {
public:
    struct Timing {
        Seconds time;
        std::string what;
    };

    TimedTourist() { picture.draw(walker().stage()); }

    void tap(std::string_view name) override {
        const auto start = Clock::now();
        Tourist::tap(name);
        picture.draw(walker().stage());
        timings.push_back({Clock::now() - start, place() + " " + std::string{name}});
    }

    desktop::Picture picture{scale};
    std::vector<Timing> timings;
};

std::vector<TimedTourist::Timing> time_a_tour() {
    TimedTourist tourist;
    tourist.open_menu();
    tourist.see_everything();
    return std::move(tourist.timings);
}

/// Each tap counts with its best of three tours, each in a fresh app: the worst of thousands of
/// single timings would measure the machine's other work.
void worst_tap_of_the_course(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        auto best = time_a_tour();
        for (const auto& tour : {time_a_tour(), time_a_tour()}) {
            for (std::size_t tap = 0; tap < best.size(); ++tap) {
                best[tap].time = std::min(best[tap].time, tour.at(tap).time);
            }
        }
        std::ranges::sort(best, {}, &TimedTourist::Timing::time);
        state.SetIterationTime(best.back().time.count());
        state.SetLabel(best.back().what);
        state.counters["taps"] = static_cast<double>(best.size());
        state.counters["median_ms"] = best[best.size() / 2].time.count() * 1000;
    }
}

void opening_lesson_12(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        TimedTourist tourist;
        tourist.open_menu();
        tourist.tap("btn_lec12_blues");
        state.SetIterationTime(tourist.timings.back().time.count());
    }
}

/// To and fro by uneven steps, so that the text keeps falling between the pixels.
void frame_of_scrolling(benchmark::State& state) {
    constexpr double step = 7.37;
    constexpr int steps_each_way = 100;
    TimedTourist tourist;
    tourist.open_menu();
    tourist.tap("btn_lec12_blues");
    Stage& stage = tourist.walker().stage();
    for (int count = 0; [[maybe_unused]] auto iteration : state) {
        const bool goes_down = count / steps_each_way % 2 == 0;
        ++count;
        stage.pointer().wheel(stage_area.centre(), goes_down ? step : -step);
        tourist.picture.draw(stage);
    }
}

void frame_of_a_tip(benchmark::State& state, const char* module) {
    TimedTourist tourist;
    tourist.open_menu();
    for (const char* control : {module, "btn_lista_6", "btn_next"}) {
        tourist.tap(control);
    }
    Stage& stage = tourist.walker().stage();
    for ([[maybe_unused]] auto iteration : state) {
        stage.advance(Seconds{1 / course::tips_frame_rate});
        tourist.picture.draw(stage);
    }
}

BENCHMARK(worst_tap_of_the_course)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(opening_lesson_12)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(frame_of_scrolling)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame_of_a_tip, rhythm, "btn_tips1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame_of_a_tip, lead, "btn_tips2")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace woodshed::bench
