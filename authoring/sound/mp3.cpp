/*
 * Encodes samples as MP3 in memory: libsndfile writes through callbacks into a string stream,
 * whose contents become the result. The encoder must be closed before the stream is read, because
 * closing writes out what is still held back. That is why the encoding has a function of its own,
 * at whose end the file closes.
 */
#include "authoring/sound/mp3.h"

#include <memory>
#include <sstream>

#include <fmt/format.h>
#include <sndfile.h>

namespace woodshed::authoring {
namespace {

constexpr double compression = 0.5;  ///< From 0 for the best sound to 1 for the smallest file.

std::ostream& stream_of(void* stream) {
    return *static_cast<std::ostringstream*>(stream);
}

/// Lets libsndfile write to a string stream.
SF_VIRTUAL_IO stream_access() {
    // There is no read callback, as the file is opened for writing only. Seeking is needed even
    // so, since a header can be completed only once the sound is known.
    return {
        .get_filelen = [](void* stream) -> sf_count_t {
            return std::ssize(static_cast<std::ostringstream*>(stream)->view());
        },
        .seek = [](sf_count_t offset, int whence, void* stream) -> sf_count_t {
            const auto from = whence == SEEK_SET   ? std::ios::beg
                              : whence == SEEK_CUR ? std::ios::cur
                                                   : std::ios::end;
            return stream_of(stream).seekp(offset, from).tellp();
        },
        .write = [](const void* bytes, sf_count_t count, void* stream) -> sf_count_t {
            // A count of 0 tells libsndfile that the write failed, which then shows as a short
            // count in `encode`.
            return stream_of(stream).write(static_cast<const char*>(bytes), count) ? count : 0;
        },
        .tell = [](void* stream) -> sf_count_t { return stream_of(stream).tellp(); },
    };
}

void encode(const Samples& sound, std::ostringstream& stream) {
    SF_VIRTUAL_IO access = stream_access();
    SF_INFO format{.samplerate = sample_rate,
                   .channels = 1,
                   .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    // `stream` is handed over as a bare pointer, so it has to outlive this file.
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(
        sf_open_virtual(&access, SFM_WRITE, &format, &stream), sf_close);
    int mode = SF_BITRATE_MODE_VARIABLE;
    double level = compression;
    if (file) {
        // Both settings must be made before the first samples are written; later they would not
        // reach the encoder.
        sf_command(file.get(), SFC_SET_BITRATE_MODE, &mode, sizeof mode);
        sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    }
    if (!file || sf_write_float(file.get(), sound.data(), std::ssize(sound)) != std::ssize(sound)) {
        // With a null file, `sf_strerror` gives the reason why the last opening failed.
        throw std::runtime_error(fmt::format("MP3 cannot be written: {}", sf_strerror(file.get())));
    }
}

}  // namespace

std::string encode_mp3(const Samples& sound) {
    std::ostringstream stream;
    encode(sound, stream);
    return std::move(stream).str();
}

}  // namespace woodshed::authoring
