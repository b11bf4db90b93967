/*
 * Fetches a movie, keeps it until no loader above is still loading, then opens it as a clip inside
 * the loader. The check is repeated at the end of turns, when a load above may have ended.
 */
#include "platform/loader.h"

#include "platform/stage.h"

namespace woodshed {

void Loader::load(const std::string& path) {
    stage().fetch_movie(path, m_lifetime, [this](std::shared_ptr<const LoadedMovie> loaded) {
        m_state = loaded ? State::loading : State::failed;
        m_arrived = std::move(loaded);
        show_if_free();
    });
}

void Loader::end_turn() {
    if (can_show()) {
        // The callback tests again when it runs, as a loader above may have begun to load since.
        stage().post(m_lifetime.guard([this] { show_if_free(); }));
    }
}

bool Loader::can_show() const {
    const auto is_loading = [](const std::unique_ptr<Instance>& sibling) {
        const auto* loader = dynamic_cast<const Loader*>(sibling.get());
        return loader && loader->m_state == State::loading;
    };
    return m_arrived && std::none_of(siblings_above().begin(), siblings_above().end(), is_loading);
}

void Loader::show_if_free() {
    if (can_show()) {
        const auto loaded = std::exchange(m_arrived, nullptr);
        m_state = State::shown;
        Clip::open(loaded, stage().script_for(*loaded, loaded->movie.root()), *this);
    }
}

}  // namespace woodshed
