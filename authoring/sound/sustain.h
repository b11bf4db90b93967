#pragma once

#include "platform/movie/frame.h"

namespace woodshed::authoring {

/// The sound font's high notes begin 6 dB softer than its low ones, and lose up to 25 dB in their
/// first second. These decibels even the keys out, and let a held note sing.
double sustaining_lift(int key, Seconds age);

/// Its low notes are so bright that a palm mute takes 6 dB from them. These decibels give most
/// back.
double muting_lift(int key);

}  // namespace woodshed::authoring
