#pragma once

#include <tuple>
#include <type_traits>

#include "platform/instance.h"
#include "platform/soundtrack.h"

namespace woodshed {

/// A movie, and the path from which it came.
struct LoadedMovie {
    std::string path;
    Movie movie;
};

/// A timeline on the stage. A script derives from it and overrides `enter`.
class Clip : public Instance {
public:
    /// Shows `movie` inside `parent`, with `root` as the script of its root clip.
    static void open(std::shared_ptr<const LoadedMovie> movie, std::unique_ptr<Clip> root,
                     Instance& parent);

    Frame current_frame() const { return m_frame; }
    const std::string& class_name() const { return m_symbol->class_name; }
    const std::string& movie_path() const { return m_source->path; }

    void stop() { m_motion = Motion::stopped; }

    /// A go-to runs the target's script at once, unless the clip shows that frame already. One
    /// that leads off the timeline does nothing.
    void go_to_and_stop(Frame frame) { go_to(frame, Motion::stopped); }
    void go_to_and_play(Frame frame) { go_to(frame, Motion::playing); }

    /// Creates a clip of a class that this clip's movie holds, as the topmost child.
    void create_child(std::string_view class_name);

protected:
    /// Runs each time the clip enters a frame. Without a script of its own, a clip rests.
    virtual void enter(Frame /*frame*/) { stop(); }

    /// The root clip of the movie that this clip belongs to.
    Clip& root() const { return *m_root; }

    /// The child clip of that name, or null.
    Clip* find_clip(std::string_view name) const { return dynamic_cast<Clip*>(find_child(name)); }

    /// Has taps on `control` call `method` of this script, for as long as the control lives.
    /// Giving it the same method and arguments again does nothing.
    template <class Script, class... Parameters>
    void on_tap(std::string_view control, void (Script::*method)(Parameters...),
                std::type_identity_t<Parameters>... arguments) {
        if (Instance* child = find_child(control)) {
            child->add_tap_handler(
                Call<Script, Parameters...>{method, {static_cast<Script*>(this), arguments...}});
        }
    }

    void stop_all_sounds();
    void open_in_browser(const std::string& address);

private:
    enum class Motion { playing, stopped };

    template <class Script, class... Parameters>
    struct Call {
        void (Script::*method)(Parameters...);
        std::tuple<Script*, std::decay_t<Parameters>...> arguments;

        void operator()() const { std::apply(method, arguments); }
        bool operator==(const Call&) const = default;
    };

    bool is_raised() const override;
    std::optional<Seconds> time_to_change() const override;
    void pass_time(Seconds elapsed) override;
    void end_turn() override;
    void silence() override { m_soundtrack.silence(); }

    void start(std::shared_ptr<const LoadedMovie> source, const Symbol& symbol, Clip& root);
    void go_to(Frame frame, Motion motion);
    void show(Frame frame);
    void instantiate(const Placement& placement);
    const Movie& movie() const { return m_source->movie; }

    std::shared_ptr<const LoadedMovie> m_source;
    const Symbol* m_symbol = nullptr;
    Clip* m_root = nullptr;
    Soundtrack m_soundtrack;
    Frame m_frame = 1;
    Motion m_motion = Motion::playing;
    Seconds m_time_on_frame{};
    bool m_playing_on = false;  ///< While the script of a frame that it played into is running.
};

}  // namespace woodshed
