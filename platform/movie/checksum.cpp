/*
 * Appends a four-byte checksum to a movie's body, and on reading compares it before giving back a
 * view of the body without it. That view points into the caller's bytes and owns nothing.
 */
#include <array>

#include "platform/movie/movie_file.h"

namespace woodshed {
namespace {

constexpr std::size_t checksum_size = 4;
using Checksum = std::array<std::uint8_t, checksum_size>;

/// FNV-1a, lowest byte first.
Checksum checksum_of(std::span<const std::uint8_t> bytes) {
    std::uint32_t hash = 0x811c9dc5;
    for (const std::uint8_t byte : bytes) {
        hash = (hash ^ byte) * 0x01000193;
    }
    const auto byte = [hash](int index) { return static_cast<std::uint8_t>(hash >> 8 * index); };
    return {byte(0), byte(1), byte(2), byte(3)};
}

}  // namespace

Bytes sealed(Bytes body) {
    for (const std::uint8_t byte : checksum_of(body)) {
        body.push_back(byte);
    }
    return body;
}

std::optional<std::span<const std::uint8_t>> unsealed(std::span<const std::uint8_t> file) {
    // Exactly four bytes can pass: the body is then empty, and its checksum is the starting value,
    // c5 9d 1c 81.
    if (file.size() < checksum_size) {
        return std::nullopt;
    }
    const auto body = file.first(file.size() - checksum_size);
    const Checksum expected = checksum_of(body);
    if (!std::equal(expected.begin(), expected.end(), file.last(checksum_size).begin())) {
        return std::nullopt;
    }
    return body;
}

}  // namespace woodshed
