// The real app, measured from outside: through its window, its audio output and /proc.

#include <fstream>
#include <iomanip>
#include <iostream>
#include <thread>

#include <unistd.h>

#include "bench/remote_tourist.h"

namespace woodshed::bench {
namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// By this time after a sound has ended, the app has let go of the audio device.
constexpr auto settling = 3s;

// Writes one line of the table: the label padded on the right to 58 columns, then the figure with
// one decimal, so that the figures line up.
void report(std::string_view what, double figure, std::string_view unit) {
    std::cout << std::left << std::setw(58) << what << std::right << std::setw(7) << std::fixed
              << std::setprecision(1) << figure << ' ' << unit << std::endl;
}

// Sorts its own copy and takes the middle entry: index 10 of 21 times, index 2 of 5. It needs at
// least one time.
double median(std::vector<Milliseconds> times) {
    std::ranges::sort(times);
    return times[times.size() / 2].count();
}

Milliseconds time_launch(const std::string& program, const VirtualScreen& screen) {
    // The program of the round before is killed without a goodbye, so its window may linger; its
    // picture would end the second wait at once.
    await("a blank screen", [&] { return screen.is_blank(); });
    const auto start = std::chrono::steady_clock::now();
    const Process process(program);
    await("a picture", [&] { return !screen.is_blank(); });
    return std::chrono::steady_clock::now() - start;
}

void measure_launch(const VirtualScreen& screen) {
    std::vector<Milliseconds> empty;
    std::vector<Milliseconds> app;
    for (int round = 0; round < 21; ++round) {
        empty.push_back(time_launch("empty_window", screen));
        app.push_back(time_launch("woodshed", screen));
    }
    // The last app must be off the screen, for RemoteTourist takes the first picture it sees for
    // its own app's window.
    await("a blank screen", [&] { return screen.is_blank(); });
    report("Launch to first picture, median of 21", median(app), "ms");
    report("  of an empty SDL window", median(empty), "ms");
}

bool holds_sound(const std::filesystem::path& output) {
    using Byte = std::istreambuf_iterator<char>;
    // A file that does not exist yet reads as empty and so counts as silent, like one that holds
    // only zeros.
    std::ifstream file(output, std::ios::binary);
    return std::any_of(Byte{file}, Byte{}, [](char byte) { return byte != 0; });
}

/// Every round finds the audio device closed, which is the slow case.
void measure_sound(RemoteTourist& tourist, const std::filesystem::path& output) {
    tourist.tap("btn_lec1_blues");
    std::vector<Milliseconds> times;
    for (int sheet = 1; sheet <= 5; ++sheet) {
        tourist.tap(course::list_button(sheet));
        tourist.look();
        // Sound left from the sheet before would end the wait at once.
        std::filesystem::remove(output);
        tourist.tap("btn_audio");
        // The click is the last thing that tap() sends, so the clock in await() starts right after
        // it.
        times.push_back(await("a sound", [&] { return holds_sound(output); }));
        tourist.tap("btn_cerrar");
        tourist.wait(settling);
    }
    tourist.tap("btn_lec1_blues");
    tourist.wait(settling);
    report("Tap to first sample, written to a file, median of 5", median(times), "ms");
}

void measure_rest(const Process& app) {
    const long before = app.wake_ups();
    std::this_thread::sleep_for(10s);
    report("Wake-ups at rest, in 10 s", static_cast<double>(app.wake_ups() - before), "");
}

void measure() {
    const auto output =
        std::filesystem::temp_directory_path() / ("woodshed_sound_" + std::to_string(getpid()));
    // Set before any program starts, for each child inherits the environment as it is at its
    // launch.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);

    VirtualScreen screen;
    measure_launch(screen);

    RemoteTourist tourist(screen);
    tourist.open_menu();
    measure_sound(tourist, output);
    measure_rest(tourist.app());
    tourist.see_everything();
    report("Peak memory over the whole course", tourist.app().peak_mebibytes(), "MiB");
    std::filesystem::remove(output);
}

}  // namespace
}  // namespace woodshed::bench

// Catching here makes sure that the stack unwinds, so that a failed run still kills the app it has
// started.
int main() try {
    woodshed::bench::measure();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "app_bench: " << error.what() << '\n';
    return 1;
}
