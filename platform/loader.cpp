#include "platform/loader.h"

#include "platform/stage.h"

namespace woodshed {

void Loader::load(const std::string& path) {
    stage().fetch_movie(path, m_lifetime, [this](const std::shared_ptr<const LoadedMovie>& loaded) {
        m_state = loaded ? State::shown : State::failed;
        if (loaded) {
            Clip::open(loaded, stage().script_for(*loaded, loaded->movie.root()), *this);
        }
    });
}

}  // namespace woodshed
