/*
 * Fetches a movie, opens it on the stage's root and ties its controls to the caller's actions.
 */
#include "platform/advertising/modal.h"

#include <cassert>

namespace woodshed {
namespace {

class ModalClip : public Clip {
public:
    explicit ModalClip(std::vector<Modal::Choice> choices) : m_choices(std::move(choices)) {}

private:
    void enter(Frame /*frame*/) override {
        stop();
        for (const Modal::Choice& choice : m_choices) {
            // The choices never change after construction, so their addresses stay good. Entering
            // the frame again passes the same ones and adds no second handler.
            on_tap(choice.control, &ModalClip::choose, &choice);
        }
    }

    void choose(const Modal::Choice* choice) {
        remove_from_parent();
        choice->action();
    }

    std::vector<Modal::Choice> m_choices;
};

}  // namespace

void Modal::load(std::function<void()> done) {
    m_stage.fetch_movie(m_path, m_lifetime, [this, done = std::move(done)](auto movie) {
        // Null if the movie could not be had, so `done` has to ask `is_loaded`.
        m_movie = std::move(movie);
        done();
    });
}

void Modal::show(std::vector<Choice> choices) {
    assert(is_loaded());
    for (Choice& choice : choices) {
        choice.action = m_lifetime.guard(std::move(choice.action));
    }
    Clip::open(std::exchange(m_movie, nullptr), std::make_unique<ModalClip>(std::move(choices)),
               m_stage.root());
}

}  // namespace woodshed
