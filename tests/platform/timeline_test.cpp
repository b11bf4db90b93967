/*
 * Checks how clips play, how tap handlers and recordings fare when a clip jumps, and when a loaded
 * movie shows. A test shows a timeline with a script, drives it by time, taps or jumps, and
 * compares the log. Taking the log empties it, so the next check covers only what came after.
 */
#include "tests/platform/rig.h"

namespace woodshed::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TimelineTest = Rig;

TEST_F(TimelineTest, PlaysAtItsRateWrapsAndRunsAScriptOnlyOnEntering) {
    Puppet& clip = show(Timeline("root", 3),
                        [&](Puppet&, Frame frame) { log.push_back(std::to_string(frame)); });
    // The first "1" was logged while the movie was being shown. At ten frames a second, 0.35 s
    // gives three steps: 2, 3 and back to 1.
    stage.advance(0.35s);
    EXPECT_THAT(take_log(), ElementsAre("1", "2", "3", "1"));

    clip.go_to_and_stop(3);
    clip.go_to_and_stop(3);
    // Frame 4 is past the end: it adds no entry and does not set the stopped clip playing, so no
    // turn is due.
    clip.go_to_and_play(4);
    EXPECT_THAT(take_log(), ElementsAre("3"));
    EXPECT_FALSE(stage.time_to_next_turn());
}

TEST_F(TimelineTest, AControlKeepsItsHandlersThroughItsPosesButNotBeyondItsFrames) {
    Timeline root("root", 3);
    root.animate("button", {{1, box({0, 0, 50, 50})}, {2, box({0, 0, 50, 50}), {100, 0}}}, 2);
    Puppet& clip = show(root, [](Puppet& self, Frame) { self.stop(); });
    clip.on_tap("button", &Puppet::note, &log, "tapped");

    clip.go_to_and_stop(2);
    tap({25, 25});
    // In frame 2 the button spans 100 to 150 across, so the tap at 25 misses and this one counts.
    tap({125, 25});
    EXPECT_THAT(take_log(), ElementsAre("tapped"));

    clip.go_to_and_stop(3);
    clip.go_to_and_stop(1);
    tap({25, 25});
    EXPECT_THAT(take_log(), IsEmpty());
}

TEST_F(TimelineTest, AHandlerIsCarriedOnceAndOneGivenDuringATapWaitsForTheNext) {
    Timeline root("root", 2);
    root.control("button", root.all_frames(), box({0, 0, 50, 50}));
    const char* const first = "first";
    show(root, [&](Puppet& self, Frame frame) {
        self.stop();
        self.on_tap("button", &Puppet::note, &log, first);
        self.on_tap("button", &Clip::go_to_and_stop, 2);
        if (frame == 2) {
            // Frame 2 is entered during the first tap, so "late" is first heard at the second. The
            // handlers above are given again here, yet do not double.
            self.on_tap("button", &Puppet::note, &log, "late");
        }
    });
    tap({25, 25});
    EXPECT_THAT(take_log(), ElementsAre("first"));
    tap({25, 25});
    EXPECT_THAT(take_log(), ElementsAre("first", "late"));
}

TEST_F(TimelineTest, AClipMayRemoveItselfInTheMiddleOfATap) {
    Timeline root("root", 2);
    root.control("button", {1, 1}, box({0, 0, 50, 50}));
    root.sound({"tune", {2, 2}});
    show(root, [&](Puppet& self, Frame frame) {
        self.stop();
        self.on_tap("button", &Clip::go_to_and_stop, 2);
        self.on_tap("button", &Puppet::note, &log, "still delivered");
        if (frame == 2) {
            self.remove_from_parent();
        }
    });
    tap({25, 25});
    // There is no "play" entry: the clip left on entering frame 2, before its tune had started.
    EXPECT_THAT(take_log(), ElementsAre("still delivered", "release tune.mp3"));
    EXPECT_THAT(stage.scene(), IsEmpty());
}

TEST_F(TimelineTest, ARecordingFollowsJumpsButNotTheClipsOwnLoop) {
    Timeline root("root", 20);
    root.sound({"tune", {3, 9}, Loop{1s, 2s}});
    Puppet& clip = show(root, [](Puppet& self, Frame frame) {
        if (frame == 10) {
            // Frame 10 is past the sound's last frame, 9, but the script leaves it at once, so the
            // recording runs on.
            self.go_to_and_play(5);
        }
    });
    stage.advance(5s);
    EXPECT_THAT(take_log(), ElementsAre("play tune.mp3 from 0.0"));

    stage.take_turn([&] {
        clip.go_to_and_play(3);
        // Only where the turn ends counts: frame 7 is four frames after the sound's first, 3,
        // hence 0.4 s.
        clip.go_to_and_play(7);
    });
    EXPECT_THAT(take_log(), ElementsAre("stop tune.mp3", "play tune.mp3 from 0.4"));

    stage.take_turn([&] { clip.stop_all_sounds(); });
    stage.advance(5s);
    EXPECT_THAT(take_log(), ElementsAre("stop tune.mp3"));

    stage.take_turn([&] { clip.go_to_and_play(4); });
    stage.take_turn([&] { clip.go_to_and_play(12); });
    EXPECT_THAT(take_log(), ElementsAre("play tune.mp3 from 0.1", "stop tune.mp3"));
}

TEST_F(TimelineTest, AMovieShowsInALaterTurnUnlessItIsUnloadedOrUnreadable) {
    scripts["root"] = [&](Puppet&, Frame) { log.emplace_back("shown"); };
    add_movie("good", Timeline("root"));
    files["bad.movie"] = {1, 2, 3, 4, 5};

    // Loaded and removed in one turn, this one never shows, so "shown" is logged once, for the
    // second load.
    stage.take_turn([&] { load("good").remove_from_parent(); });
    const Loader& good = load("good");
    const Loader& bad = load("bad");
    const Loader& missing = load("missing");
    EXPECT_THAT(log, IsEmpty());

    stage.advance({});
    EXPECT_THAT(log, ElementsAre("shown"));
    EXPECT_EQ(good.state(), Loader::State::shown);
    EXPECT_EQ(bad.state(), Loader::State::failed);
    EXPECT_EQ(missing.state(), Loader::State::failed);
}

TEST_F(TimelineTest, AMovieDoesNotShowWhileAnotherMayYetArriveOnTopOfIt) {
    add_movie("quick", Timeline("root"));
    const Loader& quick = load("quick");
    // This loader is given no path, so it stays unsettled; as the later child it lies on top and
    // holds `quick` back.
    Loader& slow = stage.root().add_child(std::make_unique<Loader>());
    stage.advance(1s);
    EXPECT_EQ(quick.state(), Loader::State::loading);

    stage.take_turn([&] { slow.remove_from_parent(); });
    stage.advance({});
    EXPECT_EQ(quick.state(), Loader::State::shown);
}

}  // namespace
}  // namespace woodshed::testing
