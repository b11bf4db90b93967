#pragma once

#include <filesystem>
#include <span>

#include "hosts/desktop/decoder.h"
#include "platform/host.h"

namespace woodshed::desktop {

/// One playing of a recording, decoded as it goes. It fades in and out, so that it never clicks.
class Voice {
public:
    Voice(const std::filesystem::path& file, Seconds from, std::optional<Loop> loop);

    void add_to(std::span<float> samples);
    void fade_out();

    bool is_sounding() const { return m_state == State::sounding; }
    bool has_ended() const { return m_state == State::ended; }

private:
    enum class State { sounding, fading, ended };

    /// Fills the front of `samples` and gives that part, which is empty at the end of the file.
    std::span<float> decode(std::span<float> samples);

    Decoder m_decoder;
    std::optional<Loop> m_loop;
    float m_gain = 0;
    State m_state = State::ended;
};

}  // namespace woodshed::desktop
