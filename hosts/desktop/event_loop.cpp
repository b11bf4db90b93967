/*
 * Waits for an event or a deadline, brings the stage up to the present, passes the event on and
 * draws when a picture is due. The times to draw and to sleep are reckoned from m_now, which
 * catch_up moves, so it has to run before either is asked for.
 */
#include "hosts/desktop/event_loop.h"

#include <utility>

namespace woodshed::desktop {

EventLoop::EventLoop(Stage& stage, Window& window, Speaker& speaker)
    : m_stage(stage), m_window(window), m_speaker(speaker), m_input(window, stage.pointer()) {}

void EventLoop::run() {
    while (!m_closed) {
        SDL_Event event;
        for (int heard = SDL_WaitEventTimeout(&event, time_to_sleep()); heard != 0;
             heard = SDL_PollEvent(&event)) {
            // The stage moves first, so that the event meets it as it is now and not as it was
            // before the sleep.
            catch_up();
            handle(event);
        }
        catch_up();
        draw_if_due();
    }
}

void EventLoop::catch_up() {
    const Clock::time_point before = std::exchange(m_now, Clock::now());
    m_stage.advance(m_pacer.step(m_now - before, m_speaker.take_time_played()));
}

void EventLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        m_closed = true;
    } else if (event.type == SDL_WINDOWEVENT &&
               (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_EXPOSED)) {
        m_window.damage();
    } else {
        m_input.handle(event);
    }
}

void EventLoop::draw_if_due() {
    // An empty time is not equal to zero, so an unchanged picture is not drawn again.
    if (time_to_draw() == Seconds::zero()) {
        m_last_drawn = m_now;
        m_window.show(m_stage);
    }
}

std::optional<Seconds> EventLoop::time_to_draw() const {
    if (!m_stage.needs_drawing() && !m_window.is_damaged()) {
        return std::nullopt;
    }
    return std::max<Seconds>(Seconds::zero(), m_window.refresh_time() - (m_now - m_last_drawn));
}

int EventLoop::time_to_sleep() {
    std::optional<Seconds> time = m_stage.time_to_next_turn();
    if (const auto to_draw = time_to_draw()) {
        time = std::min(*to_draw, time.value_or(*to_draw));
    }
    if (!time) {
        return -1;
    }
    // Rounding up matters: with 6.2 ms left it sleeps 7. Rounded down, it would wake before the
    // picture is due and spin on sleeps of zero.
    const Seconds left = std::max<Seconds>(Seconds::zero(), *time - (Clock::now() - m_now));
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

}  // namespace woodshed::desktop
