#pragma once

#include "platform/instance.h"
#include "platform/lifetime.h"

namespace woodshed {

/// Shows a movie as its child. Removing the loader unloads the movie with everything in it, and
/// cancels a load that is under way.
class Loader : public Instance {
public:
    enum class State { loading, shown, failed };

    /// Returns at once; the movie shows in a later turn. If it cannot be had, the loader stays
    /// empty. `path` has no extension.
    void load(const std::string& path);

    State state() const { return m_state; }

private:
    State m_state = State::loading;
    Lifetime m_lifetime;
};

}  // namespace woodshed
