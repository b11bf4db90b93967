#pragma once

#include "authoring/graphics/timeline.h"
#include "authoring/source/files.h"
#include "course/clips/clip_tables.h"

namespace woodshed::authoring {

inline constexpr double audio_button_size = 52;

/// How long a recording a button of this class has room for.
Seconds capacity(const course::AudioClass& audio_class, double frame_rate);

/// Where the recording that a cue names is written.
std::filesystem::path recording_file(const Folders& folders, const std::string& recording);

/// A clip, centred on its origin, that plays `recording` and shows its progress as a ring.
/// `length` is the recording's, and at most the class's capacity.
Timeline audio_button(const course::AudioClass& audio_class, double frame_rate,
                      const std::string& recording, Seconds length);

}  // namespace woodshed::authoring
