#include "hosts/desktop/decoder.h"

namespace woodshed::desktop {
namespace {

/// An MP3 frame leans on those before it, so after a seek decoding starts this many frames early.
constexpr long run_up = 10;

}  // namespace

Decoder::Decoder(const std::filesystem::path& file)
    : m_handle(mpg123_new(nullptr, nullptr), mpg123_delete) {
    mpg123_handle* const handle = m_handle.get();
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_NO_RESYNC, 0);
    mpg123_param(handle, MPG123_PREFRAMES, run_up, 0);
    mpg123_format_none(handle);
    mpg123_format(handle, sample_rate, MPG123_MONO, MPG123_ENC_FLOAT_32);

    // Asking for the format reads the first frame.
    if (mpg123_open(handle, file.c_str()) != MPG123_OK ||
        mpg123_getformat(handle, nullptr, nullptr, nullptr) != MPG123_OK) {
        m_handle.reset();
    }
}

bool Decoder::seek(long position) {
    m_position = position;
    return m_handle && mpg123_seek(m_handle.get(), position, SEEK_SET) == position;
}

std::span<float> Decoder::read(std::span<float> samples) {
    std::size_t bytes = 0;
    if (m_handle) {
        mpg123_read(m_handle.get(), samples.data(), samples.size_bytes(), &bytes);
    }
    const auto decoded = samples.first(bytes / sizeof(float));
    m_position += std::ssize(decoded);
    return decoded;
}

}  // namespace woodshed::desktop
