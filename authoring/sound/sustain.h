#pragma once

#include "platform/movie/frame.h"

namespace woodshed::authoring {

/// The sound font's high notes begin 6 dB softer than its low ones, and lose up to 25 dB in their
/// first second. These decibels even the keys out, and let a held note sing.
double sustaining_lift(int key, Seconds age);

}  // namespace woodshed::authoring
