/*
 * Drives the course as a learner would, by taps and by time that passes only on request. `wait`
 * and `listen` share one loop that mixes a slice of sound, hands it on and advances the stage by
 * the same length, so sound and picture keep one clock. Taps go through the search for controls in
 * reach, and what the app reports or opens gathers in one list of events.
 */
#include "tools/walk/walker.h"

#include <cmath>

#include "hosts/desktop/picture.h"

namespace woodshed::walk {
namespace {

constexpr int shot_scale = 2;

/// Time passes in steps of one picture of a 60 Hz display.
constexpr long samples_per_step = desktop::sample_rate / 60;

}  // namespace

// The app is handed the files, the mixer and a callback that fills the event list, so those
// members must be declared before it.
Walker::Walker(const std::filesystem::path& assets, course::App::Options options,
               std::unique_ptr<Files> files)
    : m_files(files ? std::move(files) : std::make_unique<desktop::FolderFiles>(assets)),
      m_mixer(assets),
      m_app({*m_files, m_mixer, *this,
             [this](std::string_view event) { m_events.emplace_back(event); }},
            std::move(options)) {
    stage().advance({});
}

bool Walker::tap(std::string_view name) {
    auto target = find(name);
    if (target && !target->point) {
        const Point middle = target->window.centre();
        // Brings the control's middle level with the window's: with the one at 700 and the other
        // at 300, the wheel is given 400. Only the height is scrolled.
        stage().pointer().wheel(middle, target->box.centre().y - middle.y);
        target = find(name);
    }
    if (!target || !target->point) {
        return false;
    }
    stage().pointer().take_aim();
    stage().pointer().press(*target->point);
    stage().pointer().release(*target->point);
    return true;
}

void Walker::wait(Seconds time) {
    pass(time, [](std::span<const float>) {});
}

std::vector<float> Walker::listen(Seconds time) {
    std::vector<float> heard;
    pass(time, [&](std::span<const float> samples) {
        heard.insert(heard.end(), samples.begin(), samples.end());
    });
    return heard;
}

bool Walker::shot(const std::filesystem::path& file) {
    desktop::Picture picture(shot_scale);
    picture.draw(stage());
    return picture.write_png(file);
}

std::vector<const Clip*> Walker::clips() {
    std::vector<const Clip*> scripted;
    for (const Instance* instance : stage().root().family()) {
        const auto* clip = dynamic_cast<const Clip*>(instance);
        if (clip && !clip->class_name().empty()) {
            scripted.push_back(clip);
        }
    }
    return scripted;
}

std::vector<Reachable> Walker::controls() {
    auto controls = within_reach(stage());
    std::erase_if(controls, [](const Reachable& control) { return !control.is_wired(); });
    return controls;
}

void Walker::open_in_new_window(const std::string& address) {
    m_events.push_back("open " + address);
}

std::optional<Reachable> Walker::find(std::string_view name) {
    std::optional<Reachable> topmost;
    for (const Reachable& candidate : within_reach(stage())) {
        if (candidate.control->name() == name) {
            // The list runs bottom first, so the last match is the topmost.
            topmost = candidate;
        }
    }
    return topmost;
}

void Walker::pass(Seconds time, const std::function<void(std::span<const float>)>& hear) {
    stage().advance({});
    std::array<float, samples_per_step> buffer;
    // Time is counted in whole samples, and the last step may be short: if a step were 800
    // samples, 1000 would pass as 800 and then 200.
    for (long left = std::lround(time.count() * desktop::sample_rate); left > 0;) {
        const long count = std::min(left, samples_per_step);
        // Mixed before the stage moves on, so a sound that starts in this step's turn is heard
        // from the next step.
        m_mixer.mix(std::span{buffer}.first(count));
        hear(std::span{buffer}.first(count));
        stage().advance(Seconds{static_cast<double>(count) / desktop::sample_rate});
        left -= count;
    }
}

}  // namespace woodshed::walk
