/*
 * Plays the tips as a learner would and checks both the frame each clip stands on and the sound it
 * makes. The parameterised suite takes all tips through their whole life for each pairing of
 * module and language. The other tests take single tips: one cut short in its lead-in, and one
 * whose recorded first pass serves as the reference for later passes and jumps. Most waits are
 * counted in frames, because the expected positions are exact.
 */
#include <numeric>

#include "course/start/start_tables.h"
#include "course/tips/tips_table.h"
#include "tests/course/learner.h"

namespace woodshed::testing {
namespace {

constexpr Seconds frame_time{1 / course::tips_frame_rate};

class Tips : public ::testing::TestWithParam<std::tuple<int, course::Language>> {
protected:
    // Needs the list of tips on screen and leaves it so, with the clip closed and silent, which
    // lets the caller run it for one tip after another.
    void demonstrate(const course::Tip& tip) {
        const auto [button, item] = tip.list_entry();
        SCOPED_TRACE(item);
        // A section number tapped before the clip was ever started does nothing: the clip still
        // waits on frame 1.
        learner.go({button, "btn_av_2"});
        EXPECT_EQ(learner.frame_of(item), 1);

        learner.go({"btn_next"});
        EXPECT_EQ(learner.frame_of(item), 5);
        // The lead-in runs from frame 5, so four frames later the clip stands on frame 9, where
        // the first section begins.
        learner.wait(4 * frame_time);
        learner.expect_roomy_controls();
        for (int section = 1; const Frame start : tip.section_starts()) {
            learner.go({course::section_control(section++)});
            EXPECT_EQ(learner.frame_of(item), start);
        }
        // The last jump left the clip at the start of its final section. Waiting out the distance
        // to `loop_frame` must bring it round to frame 9, not onto `loop_frame` itself.
        learner.wait((tip.loop_frame - tip.section_starts().back()) * frame_time);
        EXPECT_EQ(learner.frame_of(item), 9);
        EXPECT_GT(peak_of(learner.listen(1s)), 0.05);

        learner.go({"btn_next"});
        EXPECT_EQ(learner.frame_of(item), tip.tail_frame);
        EXPECT_GT(peak_of(learner.listen(1s)), 0.05);
        // Twenty seconds outlast the tail, after which the clip must be back on frame 1 with
        // nothing sounding.
        learner.stage().advance(20s);
        EXPECT_EQ(learner.frame_of(item), 1);
        EXPECT_EQ(learner.sounds(), 0);

        // After the tail, the numbers lead back in, and `btn_next` only to the tail again.
        learner.go({"btn_av_1"});
        EXPECT_EQ(learner.sounds(), 1);
        learner.go({"btn_next"});
        EXPECT_EQ(learner.frame_of(item), tip.tail_frame);
        learner.go({"btn_cerrar"});
        EXPECT_EQ(learner.frame_of(item), 0);
        EXPECT_EQ(learner.sounds(), 0);
    }

    // One learner serves all the tips of a test, so a sound left over from one tip would spoil the
    // counts of the next.
    Learner learner;
};

TEST_P(Tips, EveryClipOpensStartsJumpsLoopsEndsAndCloses) {
    const auto [module, language] = GetParam();
    learner.open_menu(language.button);
    learner.go({"btn_tips" + std::to_string(module)});
    learner.expect_roomy_controls();
    for (const course::Tip& tip : course::tips) {
        demonstrate(tip);
    }
}

INSTANTIATE_TEST_SUITE_P(Of, Tips,
                         ::testing::Combine(::testing::Values(1, 2),
                                            ::testing::ValuesIn(course::languages)),
                         [](const auto& test) {
                             // GoogleTest accepts only unique names made of letters, digits and
                             // underscores, so the language codes have to keep to that.
                             return std::to_string(std::get<0>(test.param)) + "_" +
                                    std::string{std::get<1>(test.param).code};
                         });

TEST(Tip, EndedDuringItsLeadInCanStillBeReplayed) {
    Learner learner;
    learner.open_menu();
    // The second `btn_next` follows with no wait for the four frames of lead-in, so the tail is
    // entered from there.
    learner.go({"btn_tips1", "btn_lista_1", "btn_next", "btn_next"});
    learner.stage().advance(20s);
    ASSERT_EQ(learner.frame_of("mc_guit_1"), 1);
    // On a clip that was never started this tap would leave it on frame 1. Here it has to reach
    // its section.
    learner.go({"btn_av_2"});
    EXPECT_EQ(learner.frame_of("mc_guit_1"), 169);
}

/// How much `a` and `b` differ, as a share of the level of `a`.
double difference(std::span<const float> a, std::span<const float> b) {
    // Reads as many samples from `b` as `a` has, so `b` must be at least as long, and `a` must not
    // be silent, as its level is the divisor. A silent `b` gives 1, and `b` at half the level of
    // `a` gives 0.5.
    const double apart = std::inner_product(a.begin(), a.end(), b.begin(), 0.0, std::plus{},
                                            [](double x, double y) { return (x - y) * (x - y); });
    return std::sqrt(apart / std::inner_product(a.begin(), a.end(), a.begin(), 0.0));
}

/// Fast tip 8 repeats frames 9 to 152, which take twelve seconds.
class TipLoop : public ::testing::Test {
protected:
    void SetUp() override {
        learner.open_menu();
        learner.go({"btn_tips2", "btn_lista_8_copy", "btn_next"});
        // Skips the lead-in, so that sample 0 of `first_pass` belongs to frame 9.
        learner.wait(4 * frame_time);
        first_pass = learner.listen(12s);
    }

    // Frame 33 lies 24 frames after frame 9, which at twelve frames a second is two seconds into
    // the recording. The result is a view and holds only while `first_pass` is left alone.
    std::span<const float> first_pass_from(Frame frame) const {
        return std::span{first_pass}.subspan(
            std::lround(((frame - course::tip_frame::first_section) * frame_time).count() *
                        desktop::sample_rate));
    }

    Learner learner;
    std::vector<float> first_pass;
};

TEST_F(TipLoop, HasNoSeamAndKeepsStepWithThePictureForTenMinutes) {
    // Ten minutes are exactly fifty passes of twelve seconds, so the clip must be on frame 9 again
    // and both recordings start at the same place.
    learner.wait(10min);
    ASSERT_EQ(learner.frame_of("mc_guit_8_copy"), 9);
    const std::vector<float> late_pass = learner.listen(12s);

    // Past the first bar, into which the last notes ring, the two passes are one sound to within
    // the noise of MP3. A gap, a doubled note or a slip of a millisecond would be far outside it.
    for (Frame frame = 9 + 24; frame < 153; ++frame) {
        const auto expected = first_pass_from(frame).first(desktop::sample_rate / 12);
        // The distance between the two pointers is the offset of `expected`, so the same stretch
        // of the late pass is compared.
        const auto heard = std::span{late_pass}.subspan(expected.data() - first_pass.data());
        EXPECT_LT(difference(expected, heard), 0.35) << "on frame " << frame;
    }

    const auto steepest = [](const std::vector<float>& samples) {
        std::vector<float> slopes(samples.size());
        std::adjacent_difference(samples.begin(), samples.end(), slopes.begin());
        // `adjacent_difference` copies the first sample unchanged, which is a level and not a
        // slope, so it is dropped.
        return peak_of(std::span{slopes}.subspan(1));
    };
    EXPECT_LT(steepest(late_pass), 1.5 * steepest(first_pass));
}

TEST_F(TipLoop, AJumpLandsOnTheSoundOfItsFrame) {
    // 1.23 seconds are 14.76 frames, so the jump is made from the middle of a frame. Section 3
    // starts on frame 79, and one frame later the sound must be that of frame 80.
    learner.wait(1.23s);
    learner.go({"btn_av_3"});
    learner.wait(frame_time);
    EXPECT_LT(difference(learner.listen(1s), first_pass_from(79 + 1)), 0.05);
}

}  // namespace
}  // namespace woodshed::testing
