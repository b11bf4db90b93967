#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <span>
#include <stop_token>
#include <vector>

#include "hosts/desktop/voice.h"

namespace woodshed::desktop {

/// Plays the recordings of a folder into one mono stream. `mix` may be called from any thread.
class Mixer : public Audio {
public:
    explicit Mixer(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    std::unique_ptr<Recording> open(const std::string& file) override;

    /// Fills `samples` with what is to be heard next.
    void mix(std::span<float> samples);

    /// How many recordings are playing, not counting those that have been told to stop.
    int sounding() const;

    /// Whether there is nothing left to hear, not even the end of a fade.
    bool is_silent() const;

    /// Sleeps until there is something to hear. False if told to stop first.
    bool wait_for_sound(const std::stop_token& stop);

private:
    class Hold;

    bool has_voice() const;

    std::filesystem::path m_folder;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_voice_added;
    std::vector<std::shared_ptr<Voice>> m_voices;
};

}  // namespace woodshed::desktop
