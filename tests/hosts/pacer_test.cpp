/*
 * Simulates a picture loop of twelve frames a second and a sound device. `step` takes the time
 * that passed and the sound that was played, and returns how far to move the picture.
 */
#include "hosts/desktop/pacer.h"

#include <cmath>

#include <gtest/gtest.h>

namespace woodshed::desktop {
namespace {

constexpr Seconds frame{1.0 / 12};

TEST(Pacer, KeepsThePictureWithADeviceThatIsLateCoarseAndDrifting) {
    constexpr Seconds opening{0.3};
    constexpr Seconds buffer{2048.0 / 44100};
    // Half a percent of drift adds up to three seconds over ten minutes, far more than the half
    // frame allowed.
    for (const double speed : {0.995, 1.0, 1.005}) {
        Pacer pacer;
        Seconds picture{};
        Seconds taken{};
        for (Seconds now = frame; now < std::chrono::minutes{10}; now += frame) {
            const Seconds sound = std::max(Seconds::zero(), (now - opening) * speed);
            // The device takes whole buffers, so the sound is rounded up to the next one and what
            // was already reported is taken off.
            const Seconds played = buffer * std::ceil(sound / buffer) - taken;
            taken += played;
            picture += pacer.step(frame, played);
            if (now > Seconds{2}) {
                ASSERT_NEAR(picture.count(), sound.count(), frame.count() / 2) << speed;
            }
        }
    }
}

TEST(Pacer, ADeviceThatHangsNeitherStopsThePictureNorIsRemembered) {
    Pacer pacer;
    for (int step = 0; step < 100; ++step) {
        ASSERT_GE(pacer.step(frame, Seconds::zero()), frame / 2);
    }
    // With no report at all the picture follows the clock exactly. The next normal step must not
    // make up for the hang.
    EXPECT_EQ(pacer.step(frame, std::nullopt), frame);
    EXPECT_NEAR(pacer.step(frame, frame).count(), frame.count(), 1e-9);
}

}  // namespace
}  // namespace woodshed::desktop
