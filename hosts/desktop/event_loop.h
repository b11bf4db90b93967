#pragma once

#include <chrono>

#include "hosts/desktop/input.h"
#include "hosts/desktop/pacer.h"
#include "hosts/desktop/speaker.h"

namespace woodshed::desktop {

/// Gives a stage its time, its events and its window, and sleeps whenever it needs none of them.
class EventLoop {
public:
    EventLoop(Stage& stage, Window& window, Speaker& speaker);

    /// Returns when the user closes the window.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void catch_up();
    void handle(const SDL_Event& event);
    void draw_if_due();

    /// How soon to draw; nothing if the window already shows the stage as it is.
    std::optional<Seconds> time_to_draw() const;

    /// In milliseconds, or -1 for as long as no event comes.
    int time_to_sleep();

    Stage& m_stage;
    Window& m_window;
    Speaker& m_speaker;
    Input m_input;
    Pacer m_pacer;
    Clock::time_point m_now = Clock::now();
    Clock::time_point m_last_drawn;
    bool m_closed = false;
};

}  // namespace woodshed::desktop
