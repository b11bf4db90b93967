#pragma once

#include <algorithm>
#include <optional>

#include "platform/movie/frame.h"

namespace woodshed::desktop {

/// Keeps the picture with the sound. An audio device has a clock of its own, which drifts from the
/// machine's and ticks in whole buffers; so the stage runs on the machine's, leaning towards it.
class Pacer {
public:
    /// How far to advance the stage for a time in which the device, if in use, has `played`.
    Seconds step(Seconds elapsed, std::optional<Seconds> played) {
        m_lead = played ? m_lead + elapsed - *played : Seconds::zero();
        const Seconds wanted = m_lead * std::min(1.0, elapsed / settling_time);
        const Seconds correction = std::clamp(wanted, -elapsed / 2, elapsed / 2);
        m_lead -= correction;
        return elapsed - correction;
    }

private:
    /// Long enough to smooth over the buffers. However the device stalls, the stage keeps at least
    /// half its speed.
    static constexpr Seconds settling_time{0.5};

    Seconds m_lead{};  ///< Of the picture over the sound.
};

}  // namespace woodshed::desktop
