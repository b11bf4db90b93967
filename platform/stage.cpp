/*
 * Runs everything that happens to the tree of instances as a series of turns. `advance` cuts the
 * elapsed time at each moment when some instance is due to change, then works through the posted
 * actions. After each action the turn frees the instances that left and tells those remaining that
 * it has ended. Files that come in are posted too, so their answers never break into a turn.
 */
#include "platform/stage.h"

namespace woodshed {
namespace {

// Null both for a file that did not come and for one that cannot be read as a movie.
std::shared_ptr<const LoadedMovie> decode(const std::string& path,
                                          const std::optional<Bytes>& file) {
    auto movie = file ? read_movie(*file) : std::nullopt;
    return movie ? std::make_shared<LoadedMovie>(LoadedMovie{path, std::move(*movie)}) : nullptr;
}

}  // namespace

Stage::Stage(Host host, Scripts scripts) : m_host(std::move(host)), m_scripts(std::move(scripts)) {
    // The root and the pointer both hold this address, so a stage must stay where it was built.
    m_root.m_stage = this;
}

void Stage::advance(Seconds elapsed) {
    while (elapsed > Seconds::zero()) {
        // Stops at the next change: if 0.05 seconds pass and a change is due in 0.02, the first
        // step is 0.02 and the rest is reckoned anew. At rest, all the time passes in one step.
        const Seconds step = std::min(elapsed, time_to_change().value_or(elapsed));
        take_turn([&] { pass_time(step); });
        elapsed -= step;
    }
    while (!m_posted.empty()) {
        // Taken off the queue before it runs, as it may post more; this same loop runs those too.
        const auto action = std::move(m_posted.front());
        m_posted.pop_front();
        take_turn(action);
    }
}

std::optional<Seconds> Stage::time_to_next_turn() {
    return m_posted.empty() ? time_to_change() : Seconds::zero();
}

void Stage::draw(Canvas& canvas) {
    paint(scene(), m_pointer.pressed(), canvas);
    m_needs_drawing = false;
}

Scene Stage::scene() {
    Scene scene;
    m_root.compose(scene, {}, stage_area);
    return scene;
}

void Stage::take_turn(const std::function<void()>& action) {
    action();
    // Waits until the action is over, since the action may be running inside an instance that it
    // has removed.
    m_retired.clear();
    for (Instance* instance : m_root.family()) {
        instance->end_turn();
    }
}

void Stage::fetch_movie(const std::string& path, const Lifetime& asker,
                        std::function<void(std::shared_ptr<const LoadedMovie>)> answer) {
    // An asker lives no longer than the stage, so its guard stands for both.
    auto deliver =
        asker.guard([path, answer = std::move(answer)](const std::optional<Bytes>& file) {
            answer(decode(path, file));
        });
    // Guarded here for the arrival of the file and again in `deliver` for the turn of the answer,
    // because the asker may end between the two.
    m_host.files.fetch(path + movie_extension,
                       asker.guard([this, deliver](std::optional<Bytes> file) {
                           post([deliver, file = std::move(file)]() mutable { deliver(file); });
                       }));
}

std::unique_ptr<Clip> Stage::script_for(const LoadedMovie& source, const Symbol& symbol) const {
    auto script = m_scripts(source.path, symbol.class_name);
    return script ? std::move(script) : std::make_unique<Clip>();
}

void Stage::stop_all_sounds() {
    for (Instance* instance : m_root.family()) {
        instance->silence();
    }
    m_host.report("stop all sounds");
}

void Stage::retire(std::unique_ptr<Instance> instance) {
    // The pointer must let go first, while the instance still exists.
    m_pointer.forget(*instance);
    m_retired.push_back(std::move(instance));
    invalidate();
}

std::optional<Seconds> Stage::time_to_change() {
    std::optional<Seconds> soonest;
    for (const Instance* instance : m_root.family()) {
        if (const auto time = instance->time_to_change()) {
            soonest = std::min(*time, soonest.value_or(*time));
        }
    }
    return soonest;
}

void Stage::pass_time(Seconds step) {
    m_now += step;
    for (Instance* instance : m_root.family()) {
        // An instance earlier in the loop may have taken this one off the stage. Its memory lasts
        // until the turn ends, so it can still be asked, but time no longer passes for it.
        if (instance->time_to_change() && instance->is_within(m_root)) {
            instance->pass_time(step);
        }
    }
}

}  // namespace woodshed
