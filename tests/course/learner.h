#pragma once

#include <gmock/gmock.h>

#include "tools/walk/walker.h"

namespace woodshed::testing {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using Names = std::vector<std::string>;

/// The real movies, less those that a test spoils.
class SpoiltFiles : public desktop::FolderFiles {
public:
    explicit SpoiltFiles(Names spoilt)
        : FolderFiles(WOODSHED_ASSETS), m_spoilt(std::move(spoilt)) {}

    /// A file is cut short once for each time that it was named.
    void fetch(const std::string& file, Answer answer) override {
        FolderFiles::fetch(file, [&](std::optional<Bytes> bytes) {
            if (const auto found = std::ranges::find(m_spoilt, file); found != m_spoilt.end()) {
                m_spoilt.erase(found);
                bytes->resize(bytes->size() / 2);
            }
            answer(std::move(bytes));
        });
    }

private:
    Names m_spoilt;
};

/// Someone who uses the real app by real taps.
class Learner : public walk::Walker {
public:
    explicit Learner(course::App::Options options = {}, Names spoilt = {})
        : Walker(WOODSHED_ASSETS, std::move(options),
                 std::make_unique<SpoiltFiles>(std::move(spoilt))) {}

    /// Taps each control in turn, and gives loads and answers a moment to arrive.
    void go(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            if (!tap(name)) {
                throw std::runtime_error("no finger can reach " + std::string{name} + " among " +
                                         ::testing::PrintToString(control_names()));
            }
            wait(0s);
        }
    }

    /// From the start screen to a course menu at rest.
    void open_menu(std::string_view language = "button_a",
                   std::string_view consent = "consent_decline") {
        go({"button_1", language});
        tap(consent);
        wait(0.1s);
        take_events();
    }

    /// Taps the back arrow, and sits out the closing sequence.
    void close(std::string_view menu_button) {
        go({menu_button});
        wait(0.5s);
    }

    /// The frame of the topmost clip of that class, or 0 if there is none.
    Frame frame_of(std::string_view class_name) {
        Frame frame = 0;
        for (const Clip* clip : clips()) {
            frame = clip->class_name() == class_name ? clip->current_frame() : frame;
        }
        return frame;
    }

    /// The movies on the stage, bottom first.
    Names movies() {
        Names paths;
        for (const Clip* clip : clips()) {
            if (!dynamic_cast<const Clip*>(clip->parent()) && !ScrollPane::around(clip->parent())) {
                paths.push_back(clip->movie_path());
            }
        }
        return paths;
    }

    Names control_names() {
        Names names;
        for (const walk::Reachable& reachable : controls()) {
            names.emplace_back(reachable.control->name());
        }
        return names;
    }

    /// Every control in reach is large enough for a finger.
    void expect_roomy_controls() {
        for (const auto& [control, box, point, window] : controls()) {
            EXPECT_GE(std::min(box.width, box.height), 47.9) << control->name();
        }
    }
};

inline float peak_of(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

}  // namespace woodshed::testing
