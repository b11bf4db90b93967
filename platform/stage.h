#pragma once

#include <utility>

#include "platform/clip.h"
#include "platform/lifetime.h"
#include "platform/pointer.h"

namespace woodshed {

/// Gives the script of a clip class of a movie, or null if the class has none.
using Scripts =
    std::function<std::unique_ptr<Clip>(std::string_view movie_path, std::string_view class_name)>;

/// The player: the tree of instances, and the turns in which things happen to it. A turn is one
/// tap, one step of time or one answer, and it runs to its end before the next begins.
class Stage {
public:
    Stage(Host host, Scripts scripts);

    // For the host.

    /// Lets time pass, then delivers the answers that have come in. The stage reads no clock.
    void advance(Seconds elapsed);

    /// How soon `advance` has something to do; nothing while the stage is at rest.
    std::optional<Seconds> time_to_next_turn();

    /// Whether the picture has changed since it was last drawn.
    bool needs_drawing() const { return m_needs_drawing; }
    void draw(Canvas& canvas);

    Pointer& pointer() { return m_pointer; }

    // For what stands on the stage.

    const Host& host() const { return m_host; }
    Seconds now() const { return m_now; }
    Instance& root() { return m_root; }
    Scene scene();

    void take_turn(const std::function<void()>& action);

    /// Runs `action` in a later turn of its own.
    void post(std::function<void()> action) { m_posted.push_back(std::move(action)); }

    /// Answers in a later turn with the movie, or with null, unless `asker` has ended by then.
    void fetch_movie(const std::string& path, const Lifetime& asker,
                     std::function<void(std::shared_ptr<const LoadedMovie>)> answer);

    std::unique_ptr<Clip> script_for(const LoadedMovie& source, const Symbol& symbol) const;
    void stop_all_sounds();
    void invalidate() { m_needs_drawing = true; }

    /// Keeps an instance that has left the stage until the turn ends.
    void retire(std::unique_ptr<Instance> instance);

private:
    std::optional<Seconds> time_to_change();
    void pass_time(Seconds step);

    Host m_host;
    Scripts m_scripts;
    Pointer m_pointer{*this};
    Instance m_root;
    std::vector<std::unique_ptr<Instance>> m_retired;
    std::deque<std::function<void()>> m_posted;
    Seconds m_now{};
    bool m_needs_drawing = false;
};

}  // namespace woodshed
