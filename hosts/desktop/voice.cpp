#include "hosts/desktop/voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace woodshed::desktop {
namespace {

constexpr float fade_step = 1 / (0.005F * sample_rate);

/// An MP3 frame leans on those before it, so decoding starts this many samples early.
constexpr sf_count_t run_up = 8192;

sf_count_t position_of(Seconds time) {
    return std::llround(time.count() * sample_rate);
}

}  // namespace

Voice::Voice(const std::filesystem::path& file, Seconds from, std::optional<Loop> loop)
    : m_file(file.string()), m_loop(loop) {
    if (m_file.error() == SF_ERR_NO_ERROR && m_file.channels() == 1 &&
        m_file.samplerate() == sample_rate && seek(position_of(from))) {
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
        if (decoded.empty() || m_gain == 0) {
            m_state = State::ended;
        }
    }
}

void Voice::fade_out() {
    m_state = is_sounding() && m_gain > 0 ? State::fading : State::ended;
}

std::span<float> Voice::decode(std::span<float> samples) {
    sf_count_t wanted = std::ssize(samples);
    if (m_loop) {
        const sf_count_t end = position_of(m_loop->end);
        if (m_position >= end && !seek(position_of(m_loop->start))) {
            return {};
        }
        wanted = std::min(wanted, end - m_position);
    }
    const sf_count_t count = std::max<sf_count_t>(0, m_file.read(samples.data(), wanted));
    m_position += count;
    return samples.first(count);
}

bool Voice::seek(sf_count_t position) {
    const sf_count_t early = std::min(position, run_up);
    std::array<float, run_up> discarded;
    m_position = position;
    return m_file.seek(position - early, SEEK_SET) >= 0 &&
           m_file.read(discarded.data(), early) == early;
}

}  // namespace woodshed::desktop
