#pragma once

#include <string>

#include "authoring/sound/samples.h"

namespace woodshed::authoring {

/// The contents of an MP3 file, whose header tells a decoder the sound's exact length.
std::string encode_mp3(const Samples& sound);

}  // namespace woodshed::authoring
