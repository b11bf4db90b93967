#pragma once

#include <atomic>
#include <thread>

#include "hosts/desktop/mixer.h"

namespace woodshed::desktop {

/// Plays a mixer on the audio device, or on nothing if there is none.
///
/// The device is open only while there is something to hear, because even a paused one wakes the
/// process a hundred times a second. Opening and closing can be slow, so they have their own
/// thread.
class Speaker {
public:
    explicit Speaker(Mixer& mixer);

    /// How much sound the device has taken since the last call; nothing while none is in use.
    std::optional<Seconds> take_time_played();

private:
    void serve(const std::stop_token& stop);
    void play_until_silent(const std::stop_token& stop);
    static void feed(void* speaker, std::uint8_t* stream, int bytes);

    Mixer& m_mixer;
    std::atomic<bool> m_in_use = false;
    std::atomic<long> m_samples_played = 0;
    std::jthread m_thread;
};

}  // namespace woodshed::desktop
