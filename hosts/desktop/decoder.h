#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include <mpg123.h>

namespace woodshed::desktop {

inline constexpr int sample_rate = 44100;

/// Reads an MP3 file as mono samples. What is missing or corrupt reads as nothing, without a word.
class Decoder {
public:
    explicit Decoder(const std::filesystem::path& file);

    /// Exact to the sample. False if the file cannot be read up to there.
    bool seek(long position);
    long position() const { return m_position; }

    /// Fills the front of `samples` and gives that part, which is empty at the end of the file.
    std::span<float> read(std::span<float> samples);

private:
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> m_handle;
    long m_position = 0;
};

}  // namespace woodshed::desktop
