/*
 * Adds the voices of all recordings into one stream. A recording holds its current voice and
 * shares it with the mixer's list, so a stopped voice can finish its fade after the recording has
 * let go. The mutex guards the list and the voices in it, as mixing may happen on another thread
 * than playing and stopping.
 */
#include "hosts/desktop/mixer.h"

#include <algorithm>
#include <utility>

namespace woodshed::desktop {

class Mixer::Hold final : public Recording {
public:
    Hold(Mixer& mixer, std::filesystem::path file) : m_mixer(mixer), m_file(std::move(file)) {}
    ~Hold() override { stop(); }

    void play(Seconds from, std::optional<Loop> loop) override {
        stop();
        // Made before the lock is taken, so that opening and seeking the file does not hold up
        // mix.
        m_voice = std::make_shared<Voice>(m_file, from, loop);
        const std::scoped_lock lock(m_mixer.m_mutex);
        // Ended voices stay listed until the next play, which keeps this clearing out of mix.
        std::erase_if(m_mixer.m_voices, [](const auto& voice) { return voice->has_ended(); });
        m_mixer.m_voices.push_back(m_voice);
        m_mixer.m_voice_added.notify_all();
    }

    void stop() final {
        if (m_voice) {
            const std::scoped_lock lock(m_mixer.m_mutex);
            std::exchange(m_voice, nullptr)->fade_out();
        }
    }

private:
    Mixer& m_mixer;
    std::filesystem::path m_file;
    std::shared_ptr<Voice> m_voice;
};

std::unique_ptr<Recording> Mixer::open(const std::string& file) {
    return std::make_unique<Hold>(*this, m_folder / file);
}

void Mixer::mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0F);
    const std::scoped_lock lock(m_mutex);
    for (const auto& voice : m_voices) {
        voice->add_to(samples);
    }
    for (float& sample : samples) {
        // Voices simply add up: two samples of 0.7 make 1.4, which is cut to 1.
        sample = std::clamp(sample, -1.0F, 1.0F);
    }
}

int Mixer::sounding() const {
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(
        std::ranges::count_if(m_voices, [](const auto& voice) { return voice->is_sounding(); }));
}

bool Mixer::is_silent() const {
    const std::scoped_lock lock(m_mutex);
    return !has_voice();
}

bool Mixer::wait_for_sound(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    m_voice_added.wait(lock, stop, [this] { return has_voice(); });
    return !stop.stop_requested();
}

// The caller must hold the mutex. An empty list has no voice, since all_of is true of nothing.
bool Mixer::has_voice() const {
    return !std::ranges::all_of(m_voices, &Voice::has_ended);
}

}  // namespace woodshed::desktop
