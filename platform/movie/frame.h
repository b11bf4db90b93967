#pragma once

#include <chrono>

namespace woodshed {

/// A position on a clip's timeline, counted from 1.
using Frame = int;

using Seconds = std::chrono::duration<double>;

/// The frames from `first` to `last`, both included.
struct FrameRange {
    Frame first = 1;
    Frame last = first;

    constexpr bool contains(Frame frame) const { return first <= frame && frame <= last; }
};

}  // namespace woodshed
