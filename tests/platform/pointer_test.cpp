/*
 * Drives the stage's pointer with presses, moves and wheel turns at chosen moments, and checks
 * which taps arrive, how far a list scrolls and whether anything needs drawing. Stage time moves
 * only when a test advances it, so speeds and pauses are exact. The first fixture has a scrolling
 * list and a cover that can hide it; the second group needs only a clip whose buttons replace each
 * other in one spot.
 */
#include "tests/platform/rig.h"

namespace woodshed::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct CountingCanvas : Canvas {
    void clip_to(const Rect& /*window*/) override {}
    void fill(const Outline& /*outline*/, Point /*at*/, Colour /*colour*/) override { ++fills; }

    int fills = 0;
};

/// A pane 200 high on a list 1000 high, whose one entry lies 100 down.
class PointerTest : public Rig {
protected:
    void SetUp() override {
        Timeline list("list");
        list.control("entry", {1, 1}, box({0, 100, 300, 50}));
        scripts["list"] = [&](Puppet& self, Frame) {
            self.on_tap("entry", &Puppet::note, &log, "entry");
        };
        // The cover is empty on frame 1, where its script stops it and keeps a pointer to it.
        // Frame 2 fills the whole stage.
        Timeline cover("cover", 2);
        cover.draw({2, 2}, box(stage_area));
        cover.raise_from(2);
        scripts["cover"] = [&](Puppet& self, Frame) {
            self.stop();
            m_cover = &self;
        };
        Timeline root("root");
        root.place({1, 1}, cover);
        root.scroll({1, 1}, list, {{0, 0, 360, 200}, 1000, grey});
        show(root, [](Puppet&, Frame) {});
    }

    void cover_everything() { m_cover->go_to_and_stop(2); }

    double scrolled() {
        const Scene scene = stage.scene();
        const auto is_entry = [](const Sprite& sprite) { return sprite.owner->name() == "entry"; };
        // The entry lies at 100 when the list is unscrolled, so the distance it has moved up is
        // the scroll. It has to be in the scene, since the result of the search is used unchecked.
        return 100 - std::ranges::find_if(scene, is_entry)->bounds().y;
    }

    int fills() {
        CountingCanvas canvas;
        stage.draw(canvas);
        return canvas.fills;
    }

    /// Moves the finger by `distance` in ten steps, rests it, and lifts it.
    void drag(Point from, double distance, Seconds rest) {
        stage.pointer().press(from);
        for (int step = 1; step <= 10; ++step) {
            stage.advance(0.01s);
            stage.pointer().move(from + Point{0, distance * step / 10});
        }
        stage.advance(rest);
        stage.pointer().release(from + Point{0, distance});
    }

private:
    Puppet* m_cover = nullptr;
};

TEST_F(PointerTest, ASlipIsATapButADragIsNot) {
    drag({50, 120}, -4, 0s);
    EXPECT_THAT(take_log(), ElementsAre("entry"));
    EXPECT_EQ(scrolled(), 0);

    // The press falls on the entry, which spans 100 to 150, so a tap would be logged if the drag
    // did not rule it out.
    drag({50, 140}, -100, 1s);
    EXPECT_THAT(take_log(), IsEmpty());
    EXPECT_NEAR(scrolled(), 100, 0.01);
    // Nothing is left moving, so the stage asks for no further turn.
    EXPECT_FALSE(stage.time_to_next_turn());
}

TEST_F(PointerTest, AFlingCoastsToRestAndCatchingItIsNoTap) {
    drag({50, 190}, -50, 0s);
    stage.advance(0.05s);
    const double caught_at = scrolled();
    EXPECT_GT(caught_at, 60);
    // Aims at the middle of the entry where it has now coasted to, so only the catch can be what
    // keeps the tap from counting.
    tap({50, 125 - caught_at});
    stage.advance(1s);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(scrolled(), caught_at);

    drag({50, 190}, -50, 0s);
    stage.advance(5s);
    EXPECT_GT(scrolled(), caught_at + 200);
    EXPECT_FALSE(stage.time_to_next_turn());
}

TEST_F(PointerTest, AFlingAgainstAnEndIsSpentThere) {
    // The list is already at its top and cannot follow. Speed kept from this fling would shift the
    // next drag away from exactly 100.
    drag({50, 50}, 100, 0s);
    drag({50, 190}, -100, 1s);
    EXPECT_NEAR(scrolled(), 100, 0.01);
}

TEST_F(PointerTest, WheelAndBarScrollAsFarAsTheEnds) {
    stage.pointer().wheel({50, 50}, 5000);
    // A list of 1000 in a pane of 200 can scroll by 800 at most.
    EXPECT_EQ(scrolled(), 800);
    // At the right edge the finger holds the scroll bar, which works the other way round from the
    // list: moving up leads back to the start.
    drag({355, 190}, -180, 0s);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(PointerTest, OnlyWhatShowsTakesTapsOrIsPainted) {
    stage.pointer().press({50, 120});
    // The cover arrives between press and release, so neither that press nor the fresh tap after
    // it may reach the entry.
    cover_everything();
    stage.pointer().release({50, 120});
    tap({50, 120});
    stage.pointer().wheel({50, 50}, 100);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(scrolled(), 0);
    // The cover alone is painted; the hidden list costs no fill.
    EXPECT_EQ(fills(), 1);
}

TEST_F(PointerTest, APressShowsAndAStillStageIsNotDrawnAgain) {
    // Counting the fills also draws the stage, so the question below is whether anything has
    // changed since.
    const int at_rest = fills();
    stage.advance(10s);
    stage.pointer().move({50, 120});
    EXPECT_FALSE(stage.needs_drawing());

    stage.pointer().press({50, 120});
    EXPECT_TRUE(stage.needs_drawing());
    // The pressed control is marked by one extra fill, which goes again when the press is
    // cancelled.
    EXPECT_EQ(fills(), at_rest + 1);
    stage.pointer().cancel();
    EXPECT_TRUE(stage.needs_drawing());
    EXPECT_EQ(fills(), at_rest);
}

using DoubleTap = Rig;

TEST_F(DoubleTap, RepeatsAControlButSparesOneThatHasJustTakenItsPlace) {
    // All three controls share one box. Frames 1 and 2 both offer `next`, while frame 3 puts
    // `back` in its place.
    Timeline root("root", 3);
    root.control("next", {1}, box({0, 0, 200, 50}));
    root.control("next", {2}, box({0, 0, 200, 50}));
    root.control("back", {3}, box({0, 0, 200, 50}));
    const Puppet& clip = show(root, [](Puppet& self, Frame frame) {
        self.stop();
        self.on_tap("next", &Clip::go_to_and_stop, frame + 1);
        self.on_tap("back", &Clip::go_to_and_stop, 1);
    });
    const auto frame_after_tap = [&](Seconds pause, double x) {
        stage.advance(pause);
        tap({x, 25});
        return clip.current_frame();
    };
    EXPECT_EQ(frame_after_tap(0s, 25), 2);
    EXPECT_EQ(frame_after_tap(0.15s, 25), 3);
    // `back` appeared under the finger 0.15 seconds ago, so this tap was meant for `next` and is
    // dropped. After a longer pause the same tap counts.
    EXPECT_EQ(frame_after_tap(0.15s, 30), 3);
    EXPECT_EQ(frame_after_tap(0.25s, 25), 1);
    // The control has just changed here too, but the tap lands 95 away from the last one, so it is
    // no double tap and counts.
    EXPECT_EQ(frame_after_tap(0.15s, 125), 2);
}

}  // namespace
}  // namespace woodshed::testing
