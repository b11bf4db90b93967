#pragma once

#include "platform/stage.h"

namespace woodshed {

/// A movie that is fetched ahead of time, and then shown above everything until the learner taps
/// one of its choices.
class Modal {
public:
    struct Choice {
        std::string_view control;
        std::function<void()> action;
    };

    Modal(Stage& stage, std::string path) : m_stage(stage), m_path(std::move(path)) {}

    /// Calls `done` in a later turn, whether the movie could be had or not.
    void load(std::function<void()> done);
    bool is_loaded() const { return m_movie != nullptr; }

    /// Uses up the loaded movie. Once this object is gone a choice still closes it, and no more.
    void show(std::vector<Choice> choices);

private:
    Stage& m_stage;
    std::string m_path;
    std::shared_ptr<const LoadedMovie> m_movie;
    Lifetime m_lifetime;
};

}  // namespace woodshed
