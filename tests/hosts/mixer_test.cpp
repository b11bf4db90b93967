/*
 * Plays a generated recording through the mixer and compares what comes out, sample by sample,
 * with the formula that made it. The tests pull the sound themselves with `hear`, so time passes
 * only by the samples asked for and positions are exact. The recording is three seconds of a tone
 * that repeats each second, which is what lets one formula describe starts, loops and stops alike.
 */
#include "hosts/desktop/mixer.h"

#include <cmath>
#include <fstream>
#include <numbers>

#include <gtest/gtest.h>
#include <sndfile.hh>

#include "authoring/source/files.h"

namespace woodshed::desktop {
namespace {

using Samples = std::vector<float>;

constexpr long second = sample_rate;
// Ten milliseconds: a stopped sound must be silent after this long, and comparisons skip four
// times as much after a start.
constexpr long fade = second / 100;

/// The most that encoding changes the tone. Being one sample out changes it three times as much.
constexpr float tolerance = 0.01F;

/// Two notes that line up once a second, so that no two places in a second sound alike.
float tone(long position) {
    const double turn = 2 * std::numbers::pi * static_cast<double>(position) / second;
    // Both notes make whole numbers of turns in a second, so the tone is back at its crest of 0.5
    // on each full second.
    return static_cast<float>(0.3 * std::cos(440 * turn) + 0.2 * std::cos(659 * turn));
}

// `expected` is given the index within `heard`, not a place in the recording, so callers add their
// own offset. Nothing left to compare gives 0.
template <class Expected>
float largest_error(const Samples& heard, long from, Expected expected) {
    float largest = 0;
    for (long index = from; index < std::ssize(heard); ++index) {
        largest = std::max(largest, std::abs(heard[index] - expected(index)));
    }
    return largest;
}

float peak(const Samples& heard, long from = 0) {
    return largest_error(heard, from, [](long) { return 0.0F; });
}

class MixerTest : public testing::Test {
protected:
    void SetUp() override {
        // The file is complete only once this handle is destroyed at the end of `SetUp`, before a
        // test opens it.
        SndfileHandle file((folder / "tone.mp3").string(), SFM_WRITE,
                           SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1, sample_rate);
        Samples samples(3 * second);
        std::ranges::generate(samples, [position = 0L]() mutable { return tone(position++); });
        ASSERT_EQ(file.write(samples.data(), std::ssize(samples)), std::ssize(samples));
    }

    Samples hear(long count) {
        Samples samples(count);
        mixer.mix(samples);
        return samples;
    }

    // Declared first, so that it is destroyed after the mixer that reads from it.
    const authoring::ScratchFolder scratch{testing::TempDir()};
    const std::filesystem::path folder = scratch.path();
    Mixer mixer{folder};
};

TEST_F(MixerTest, StartsAtTheVerySampleAndEndsWithTheRecording) {
    const auto recording = mixer.open("tone.mp3");
    for (const long start : {0L, second / 12, second * 17 / 12}) {
        // Playing again replaces the previous run, and whatever is left of that run falls within
        // the stretch that is skipped.
        recording->play(Seconds{static_cast<double>(start) / second}, {});
        EXPECT_LT(largest_error(hear(second), 4 * fade, [=](long at) { return tone(start + at); }),
                  tolerance)
            << start;
    }
    // The last run began at 17/12 seconds and one second of it has been heard. That leaves 7/12 of
    // the three seconds, followed by pure silence.
    EXPECT_EQ(peak(hear(second), second * 7 / 12), 0);
    EXPECT_TRUE(mixer.is_silent());
}

TEST_F(MixerTest, LoopsWithoutASeam) {
    const auto recording = mixer.open("tone.mp3");
    // The loop is exactly one period of the tone long, so the plain formula still holds after each
    // of the four returns within six seconds.
    recording->play({}, Loop{Seconds{1.25}, Seconds{2.25}});
    EXPECT_LT(largest_error(hear(6 * second), 4 * fade, tone), tolerance);
    EXPECT_EQ(mixer.sounding(), 1);
}

TEST_F(MixerTest, StartsAndStopsWithoutAClick) {
    auto recording = mixer.open("tone.mp3");
    recording->play(Seconds{1}, {});  // On a crest of the tone, as is the stop a second later.
    EXPECT_LT(std::abs(hear(second).front()), tolerance);

    recording.reset();
    // A stopped recording no longer counts as sounding, although its fade is still to be mixed.
    EXPECT_EQ(mixer.sounding(), 0);
    const Samples tail = hear(2 * fade);
    EXPECT_NEAR(tail.front(), tone(0), tolerance);
    // Compares each sample with the one before. The tone itself moves by about 0.03 a sample, so a
    // larger step would be a click.
    EXPECT_LT(largest_error(tail, 1, [&](long at) { return tail[at - 1]; }), 0.05);
    EXPECT_EQ(peak(tail, fade), 0);
}

TEST_F(MixerTest, WhatCannotBePlayedIsSilentEvenOnStandardError) {
    std::ofstream(folder / "empty.mp3").flush();
    std::ofstream(folder / "words.mp3") << std::string(100'000, 'x');
    std::filesystem::copy(folder / "tone.mp3", folder / "cut.mp3");
    // A quarter of the file holds less than a second of sound, so the start at two seconds lies
    // beyond its end.
    std::filesystem::resize_file(folder / "cut.mp3", file_size(folder / "tone.mp3") / 4);

    testing::internal::CaptureStderr();
    for (const char* file : {"missing.mp3", "empty.mp3", "words.mp3", "cut.mp3", "."}) {
        const auto recording = mixer.open(file);
        recording->play(Seconds{2}, Loop{Seconds{2}, Seconds{3}});
        EXPECT_EQ(peak(hear(2 * second)), 0) << file;
        EXPECT_TRUE(mixer.is_silent()) << file;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace woodshed::desktop
