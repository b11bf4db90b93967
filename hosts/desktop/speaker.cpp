#include "hosts/desktop/speaker.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

namespace woodshed::desktop {
namespace {

constexpr Uint16 buffer_samples = 512;

/// How often an open device is asked whether it is still needed.
constexpr std::chrono::seconds lingering{2};

/// ALSA would fill standard error with its search for a sound card.
void ignore_complaint(const char*, int, const char*, int, const char*, ...) {}

/// The default audio device, playing from its making to its end.
class Device {
public:
    explicit Device(const SDL_AudioSpec& format) {
        snd_lib_error_set_handler(ignore_complaint);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            m_id = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
            SDL_PauseAudioDevice(m_id, SDL_FALSE);
        }
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        SDL_CloseAudioDevice(m_id);
        if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool is_open() const { return m_id != 0; }

private:
    SDL_AudioDeviceID m_id = 0;
};

/// False if told to stop before the time is over.
bool sleep_for(std::chrono::seconds time, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any{}.wait_for(lock, stop, time, [] { return false; });
    return !stop.stop_requested();
}

}  // namespace

Speaker::Speaker(Mixer& mixer)
    : m_mixer(mixer), m_thread([this](const std::stop_token& stop) { serve(stop); }) {}

std::optional<Seconds> Speaker::take_time_played() {
    const Seconds played{static_cast<double>(m_samples_played.exchange(0)) / sample_rate};
    return m_in_use ? std::optional{played} : std::nullopt;
}

void Speaker::serve(const std::stop_token& stop) {
    while (m_mixer.wait_for_sound(stop)) {
        play_until_silent(stop);
    }
}

void Speaker::play_until_silent(const std::stop_token& stop) {
    m_in_use = true;  // The picture waits for a device that is slow to open.
    const Device device({.freq = sample_rate,
                         .format = AUDIO_F32SYS,
                         .channels = 1,
                         .samples = buffer_samples,
                         .callback = feed,
                         .userdata = this});
    m_in_use = device.is_open();
    while (sleep_for(lingering, stop) && !m_mixer.is_silent()) {
    }
    m_in_use = false;
}

void Speaker::feed(void* speaker, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<Speaker*>(speaker);
    const std::span samples{reinterpret_cast<float*>(stream), bytes / sizeof(float)};
    self.m_mixer.mix(samples);
    self.m_samples_played += std::ssize(samples);
}

}  // namespace woodshed::desktop
