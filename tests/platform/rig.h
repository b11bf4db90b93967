/*
 * Gives tests a stage that needs no real files, sound or browser: the fixture itself stands in for
 * all three. A test puts a movie into `files` and a script into `scripts`; a loader then fetches
 * the movie, and the stage makes a Puppet for a class that has a script. Scripts and recordings
 * write to one log, which the test takes and compares.
 */
#pragma once

#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "authoring/graphics/timeline.h"
#include "platform/loader.h"
#include "platform/stage.h"

namespace woodshed::testing {

using authoring::Timeline;
using namespace std::chrono_literals;

/// A clip whose script is given by the test.
class Puppet : public Clip {
public:
    using Script = std::function<void(Puppet&, Frame)>;

    explicit Puppet(Script script) : m_script(std::move(script)) {}

    using Clip::on_tap;
    using Clip::stop_all_sounds;
    void note(std::vector<std::string>* log, const char* text) { log->emplace_back(text); }

private:
    void enter(Frame frame) override { m_script(*this, frame); }

    Script m_script;
};

/// A stage with movies made on the spot, at ten frames a second, and a host that keeps a log.
class Rig : public ::testing::Test, Files, Audio, Browser {
protected:
    static constexpr Colour grey{0x808080ff};

    static authoring::Drawing box(const Rect& area) { return authoring::rectangle(area, grey); }

    void add_movie(const std::string& path, Timeline root) {
        files[path + movie_extension] = write_movie(authoring::assemble({10, std::move(root)}));
    }

    Loader& load(const std::string& path) {
        auto& loader = stage.root().add_child(std::make_unique<Loader>());
        loader.load(path);
        return loader;
    }

    /// Shows a movie whose root has the class "root" and that script.
    Puppet& show(Timeline root, Puppet::Script script) {
        // The script must be in place before the stage advances, as its class is looked up when
        // the movie shows. Frame 1 is entered in here too, so whatever the script logs for it is
        // there before this returns.
        scripts["root"] = std::move(script);
        add_movie("movie", std::move(root));
        Loader& loader = load("movie");
        stage.advance({});
        // Entry 1 of the family is taken as the movie's root; the reference cast throws if it is
        // no Puppet.
        return dynamic_cast<Puppet&>(*loader.family().at(1));
    }

    void tap(Point at) {
        stage.pointer().press(at);
        stage.pointer().release(at);
    }

    std::vector<std::string> take_log() { return std::exchange(log, {}); }

    // These three stand before the stage and so outlive it: a recording released as the stage is
    // destroyed can still write to the log.
    std::vector<std::string> log;
    std::map<std::string, Bytes> files;
    std::map<std::string, Puppet::Script, std::less<>> scripts;
    Stage stage{{*this, *this, *this}, [this](std::string_view, std::string_view class_name) {
                    const auto found = scripts.find(class_name);
                    return found == scripts.end() ? nullptr
                                                  : std::make_unique<Puppet>(found->second);
                }};

private:
    class LoggedRecording final : public Recording {
    public:
        LoggedRecording(std::vector<std::string>& log, std::string file)
            : m_log(log), m_file(std::move(file)) {}
        ~LoggedRecording() override { m_log.push_back("release " + m_file); }

        void play(Seconds from, std::optional<Loop> /*loop*/) override {
            m_log.push_back(fmt::format("play {} from {:.1f}", m_file, from.count()));
        }
        void stop() override { m_log.push_back("stop " + m_file); }

    private:
        std::vector<std::string>& m_log;
        std::string m_file;
    };

    void fetch(const std::string& file, Answer answer) override {
        // Answers before returning, so a wait before a movie shows comes from the stage and not
        // from here.
        answer(files.contains(file) ? std::optional{files[file]} : std::nullopt);
    }

    std::unique_ptr<Recording> open(const std::string& file) override {
        return std::make_unique<LoggedRecording>(log, file);
    }

    void open_in_new_window(const std::string& /*address*/) override {}
};

}  // namespace woodshed::testing
