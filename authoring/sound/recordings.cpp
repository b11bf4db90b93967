#include "authoring/sound/recordings.h"

#include <algorithm>
#include <cmath>

#include "authoring/sound/mixing.h"
#include "authoring/sound/mp3.h"
#include "authoring/source/files.h"

namespace woodshed::authoring {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t most_bars_to_repeat = 4;
constexpr Seconds rounding = 1us;
constexpr Seconds dying_away = 700ms;

constexpr Seconds overhang = 2s;  ///< How long one pass of a loop rings into the next.
constexpr Seconds seam_search = 1s;
constexpr Seconds after_loop = 400ms;

struct Surround {
    Opening opening;
    Seconds ring_out;

    explicit Surround(Framing framing)
        : opening(framing == Framing::full ? Opening::count_in : Opening::downbeat),
          ring_out(framing == Framing::full ? 1500ms : 1s) {}

    /// The part of a recording that depends on the tempo.
    Seconds played(const Score& score) const {
        return duration(score) + (opening == Opening::count_in ? bar_duration(score) : 0s);
    }

    Seconds length(const Score& score) const { return played(score) + ring_out; }
};

Score twice(const Score& score) {
    Score repeated = score;
    repeated.bars.insert(repeated.bars.end(), score.bars.begin(), score.bars.end());
    return repeated;
}

/// The bars that a page's recording holds.
Score fitted(const Score& score, Seconds room, Framing framing) {
    const Surround surround(framing);
    const Seconds limit = room + rounding;
    if (surround.length(score) > limit) {
        const double tempo = score.tempo * surround.played(score) / (limit - surround.ring_out);
        throw SourceError(score.location,
                          "the recording lasts {:.1f} s, but there is room for {:.1f} s; "
                          "a tempo of {:.0f} would fit",
                          surround.length(score).count(), room.count(), std::ceil(tempo));
    }
    const bool repeats = framing == Framing::full && score.bars.size() <= most_bars_to_repeat &&
                         surround.length(score) + duration(score) <= limit;
    return repeats ? twice(score) : score;
}

Samples dying(Samples sound) {
    fade_out(sound, dying_away);
    return sound;
}

/// The two ends of a loop are encoded differently. That matters least where the sound is softest.
std::size_t softest_place(const Samples& sound, std::size_t from) {
    const std::size_t reach = samples_in(2ms);
    const auto level_at = [&](std::size_t place) {
        return peak_of({&sound[place - reach], &sound[place + reach]});
    };
    std::size_t softest = from;
    for (std::size_t place = from; place < from + samples_in(seam_search); place += reach) {
        softest = level_at(place) < level_at(softest) ? place : softest;
    }
    return softest;
}

}  // namespace

Seconds page_length(const Score& score, Seconds room, Framing framing) {
    return std::min(Surround(framing).length(fitted(score, room, framing)), room);
}

Seconds ending_length(const Score& score) {
    return Surround(Framing::bare).length(score);
}

Studio::Studio(std::filesystem::path cache)
    : m_cache(std::move(cache)), m_synthesiser(std::make_unique<Synthesiser>()) {}

Studio::~Studio() = default;

Seconds Studio::record_page(const Score& score, Seconds room, const std::filesystem::path& file,
                            Framing framing) {
    const auto [opening, ring_out] = Surround(framing);
    Samples sound =
        dying(mix(arrange_piece(fitted(score, room, framing), opening, ring_out), *m_synthesiser));
    master(sound);
    write_file(file, encode_mp3(sound));
    return page_length(score, room, framing);
}

Loop Studio::record_loop(const Score& score, Seconds lead_in, const std::filesystem::path& file) {
    const std::size_t downbeat = samples_in(lead_in);
    const std::size_t period = samples_in(duration(score));
    const Samples pass = dying(mix(arrange_pass(score, overhang), *m_synthesiser));

    Samples sound = dying(mix(arrange_pickup(score, lead_in, overhang), *m_synthesiser));
    sound.resize(downbeat + period + samples_in(overhang + seam_search + after_loop));
    for (std::size_t at = downbeat; at < sound.size(); at += period) {
        add(sound, pass, at);
    }
    master(sound);
    write_file(file, encode_mp3(sound));

    const std::size_t start = softest_place(sound, downbeat + samples_in(overhang));
    return {duration_of(start), duration_of(start + period)};
}

Seconds Studio::record_ending(const Score& score, const std::filesystem::path& file) {
    return record_page(score, ending_length(score), file, Framing::bare);
}

}  // namespace woodshed::authoring
