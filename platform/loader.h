#pragma once

#include "platform/instance.h"
#include "platform/lifetime.h"

namespace woodshed {

struct LoadedMovie;

/// Shows a movie as its child. Removing the loader unloads the movie with everything in it, and
/// cancels a load that is under way.
class Loader : public Instance {
public:
    enum class State { loading, shown, failed };

    /// Returns at once; the movie shows in a later turn. If it cannot be had, the loader stays
    /// empty. `path` has no extension.
    ///
    /// A movie waits for any load above it to end, lest it be buried while it is in use.
    void load(const std::string& path);

    State state() const { return m_state; }

private:
    void end_turn() override;
    bool can_show() const;
    void show_if_free();

    State m_state = State::loading;
    std::shared_ptr<const LoadedMovie> m_arrived;  ///< Until it is shown.
    Lifetime m_lifetime;
};

}  // namespace woodshed
