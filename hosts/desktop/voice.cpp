/*
 * Decodes a recording piece by piece and adds it to a mix, moving the gain a little with each
 * sample. A voice goes from sounding through fading to ended, and ends directly when the decoder
 * gives nothing more.
 */
#include "hosts/desktop/voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace woodshed::desktop {
namespace {

// Full gain takes 5 ms, about 220 samples.
constexpr float fade_step = 1 / (0.005F * sample_rate);

long position_of(Seconds time) {
    return std::lround(time.count() * sample_rate);
}

}  // namespace

Voice::Voice(const std::filesystem::path& file, Seconds from, std::optional<Loop> loop)
    : m_decoder(file), m_loop(loop) {
    // A file that cannot be read up to the start leaves the voice ended, and so silent.
    if (m_decoder.seek(position_of(from))) {
        m_state = State::sounding;
    }
}

void Voice::add_to(std::span<float> samples) {
    std::array<float, 512> buffer;
    while (!samples.empty() && !has_ended()) {
        const auto decoded =
            decode(std::span{buffer}.first(std::min(buffer.size(), samples.size())));
        for (std::size_t index = 0; index < decoded.size(); ++index) {
            m_gain = std::clamp(m_gain + (is_sounding() ? fade_step : -fade_step), 0.0F, 1.0F);
            samples[index] += decoded[index] * m_gain;
        }
        samples = samples.subspan(decoded.size());
        // The gain rises from the first sample while sounding, so zero here means that a fade is
        // over.
        if (decoded.empty() || m_gain == 0) {
            m_state = State::ended;
        }
    }
}

void Voice::fade_out() {
    // A voice not yet mixed has no gain to fade and ends at once. So does one already fading, so
    // call this once.
    m_state = is_sounding() && m_gain > 0 ? State::fading : State::ended;
}

std::span<float> Voice::decode(std::span<float> samples) {
    if (!m_loop) {
        return m_decoder.read(samples);
    }
    const long end = position_of(m_loop->end);
    if (m_decoder.position() >= end && !m_decoder.seek(position_of(m_loop->start))) {
        return {};
    }
    // With the loop's end at sample 88200 and the position at 88000, a request for 512 gets 200,
    // and the next call goes back to the start. A loop whose start is not before its end gets
    // nothing, which ends the voice.
    const long left = std::clamp(end - m_decoder.position(), 0L, std::ssize(samples));
    return m_decoder.read(samples.first(left));
}

}  // namespace woodshed::desktop
