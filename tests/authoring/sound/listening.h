#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "authoring/sound/recordings.h"
#include "authoring/sound/samples.h"
#include "authoring/source/files.h"

namespace woodshed::authoring {

/// Bars of the notation, a line each; a bar lasts four seconds unless `settings` say otherwise.
Score piece(const std::string& music, const std::string& settings = "");

/// A decoded recording, and an ear for it. Times are in seconds, pitches in MIDI semitones.
struct Heard {
    explicit Heard(const std::filesystem::path& file);

    /// In decibels below full scale.
    double level(double from, double to) const;

    /// The pitch of the strongest note within `reach` of `near`.
    double pitch(double from, double to, double near, double reach = 1) const;

    /// When the sound suddenly grows brighter and louder, as it does when a string is picked.
    std::vector<double> attacks() const;

    Samples samples;
};

/// Records into a folder of its own.
class Listening : public testing::Test {
protected:
    /// The recording of a score, whose first downbeat is at 0.
    Heard hear(const Score& score);

    const ScratchFolder scratch{testing::TempDir()};
    const std::filesystem::path folder = scratch.path();
    const std::filesystem::path file = folder / "recording.mp3";
    Studio studio{folder / "cache"};
};

}  // namespace woodshed::authoring
