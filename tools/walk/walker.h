#pragma once

#include "course/app.h"
#include "hosts/desktop/folder_files.h"
#include "hosts/desktop/mixer.h"
#include "tools/walk/reach.h"

namespace woodshed::walk {

/// The real course on the real movies, without a window and on simulated time.
class Walker : private Browser {
public:
    /// `files`, if given, stands in for the folder as the source of movies.
    explicit Walker(const std::filesystem::path& assets, course::App::Options options = {},
                    std::unique_ptr<Files> files = nullptr);

    /// Touches the topmost control of that name. False if no finger can reach one.
    bool tap(std::string_view name);

    void wait(Seconds time);

    /// Waits, and gives what the learner hears meanwhile.
    std::vector<float> listen(Seconds time);

    /// Writes a PNG of the stage. False if the file cannot be written.
    bool shot(const std::filesystem::path& file);

    /// The scripted clips on the stage, bottom first.
    std::vector<const Clip*> clips();

    /// The controls that are wired and in reach.
    std::vector<Reachable> controls();

    /// The topmost control of that name that is in reach.
    std::optional<Reachable> find(std::string_view name);

    int sounds() const { return m_mixer.sounding(); }

    /// What has happened since the last call.
    std::vector<std::string> take_events() { return std::exchange(m_events, {}); }

    course::App& app() { return m_app; }
    Stage& stage() { return m_app.stage(); }

private:
    void open_in_new_window(const std::string& address) override;
    void pass(Seconds time, const std::function<void(std::span<const float>)>& hear);

    std::vector<std::string> m_events;
    std::unique_ptr<Files> m_files;
    desktop::Mixer m_mixer;
    course::App m_app;
};

}  // namespace woodshed::walk
