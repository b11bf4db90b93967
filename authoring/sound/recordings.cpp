/*
 * Plans recordings of scores, checks that they fit their time, and writes them as MP3 files by way
 * of a cache. Pages and endings share one path, which fits the bars into the room and frames them
 * with an opening and a ring-out. Loops are laid out in whole samples, from a pickup and
 * overlapping passes of the score. Both end in `record`, which produces a take only if no file is
 * kept under its fingerprint.
 */
#include "authoring/sound/recordings.h"

#include <algorithm>
#include <cmath>

#include "authoring/sound/mp3.h"
#include "authoring/sound/take.h"
#include "authoring/source/files.h"

namespace woodshed::authoring {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t most_bars_to_repeat = 4;
// Allows for rounding where the room is computed from the very length it must hold, as for an
// ending.
constexpr Seconds rounding = 1us;

constexpr Seconds overhang = 2s;  ///< How long one pass of a loop rings into the next.
constexpr Seconds into_stroke = 10ms;
constexpr Seconds after_loop = 400ms;

// The order of the two fields matters: `record_page` unpacks them by position.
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
    // The bars are copied from `score`, since a vector must not be given a range of its own
    // elements to insert.
    repeated.bars.insert(repeated.bars.end(), score.bars.begin(), score.bars.end());
    return repeated;
}

/// The bars that a page's recording holds.
Score fitted(const Score& score, Seconds room, Framing framing) {
    const Surround surround(framing);
    const Seconds limit = room + rounding;
    if (surround.length(score) > limit) {
        // Only the played part shrinks with a faster tempo; the ring-out stays. At tempo 100, 20 s
        // of playing with 16.5 s left for it need 121.2, which is rounded up to 122 so that it
        // does fit.
        const double tempo = score.tempo * surround.played(score) / (limit - surround.ring_out);
        throw SourceError(score.location,
                          "the recording lasts {:.1f} s, but there is room for {:.1f} s; "
                          "a tempo of {:.0f} would fit",
                          surround.length(score).count(), room.count(), std::ceil(tempo));
    }
    // The repeat has no second count-in, so it costs only the music. Four bars of 2 s with
    // count-in and ring-out last 11.5 s, and repeat if there is room for 19.5 s.
    const bool repeats = framing == Framing::full && score.bars.size() <= most_bars_to_repeat &&
                         surround.length(score) + duration(score) <= limit;
    return repeats ? twice(score) : score;
}

/// The two ends of a loop are encoded a little differently. A stroke of the snare hides that, so
/// the seam lies within the first backbeat that is clear of the overhang.
Seconds seam_of(const Score& score) {
    const Seconds beat = beat_duration(score);
    // Backbeats lie at one beat, three beats, five beats and so on. With beats of 0.5 s the
    // quotient 1.5 is rounded up to 2, which gives 2.5 s, the first backbeat after the 2 s of
    // overhang. The last 10 ms move the seam into the stroke.
    return beat + std::ceil((overhang - beat) / (2 * beat)) * 2 * beat + into_stroke;
}

}  // namespace

Seconds page_length(const Score& score, Seconds room, Framing framing) {
    // The tolerance in `fitted` could let the length pass the room by a hair; the caller never
    // gets more than the room.
    return std::min(Surround(framing).length(fitted(score, room, framing)), room);
}

Seconds ending_length(const Score& score) {
    return Surround(Framing::bare).length(score);
}

Studio::Studio(std::filesystem::path cache)
    : m_cache(std::move(cache)), m_font(std::make_unique<SoundFont>()) {}

// Defined here because the header only declares `SoundFont`, and deleting one needs the whole
// type.
Studio::~Studio() = default;

Seconds Studio::record_page(const Score& score, Seconds room, const std::filesystem::path& file,
                            Framing framing) {
    const auto [opening, ring_out] = Surround(framing);
    const Seconds length = page_length(score, room, framing);
    record({{{arrange_piece(fitted(score, room, framing), opening, ring_out)}}, length}, file);
    return length;
}

Loop Studio::record_loop(const Score& score, Seconds lead_in, const std::filesystem::path& file) {
    const std::size_t downbeat = samples_in(lead_in);
    // Rounded once and then used for both the loop and the entries, so that passes stay exactly
    // one loop apart. The score must last at least one sample, or the entries below would never
    // reach the end.
    const std::size_t period = samples_in(duration(score));
    const std::size_t start = downbeat + samples_in(seam_of(score));
    const Loop loop{duration_of(start), duration_of(start + period)};
    // The sound goes on past the loop's end instead of stopping at the seam.
    const Seconds length = loop.end + after_loop;

    Take::Layer passes{arrange_pass(score, overhang), {}};
    for (std::size_t entry = downbeat; entry < samples_in(length); entry += period) {
        passes.entries.push_back(entry);
    }
    record({{{arrange_pickup(score, lead_in, overhang)}, passes}, length}, file);
    return loop;
}

Seconds Studio::record_ending(const Score& score, const std::filesystem::path& file) {
    return record_page(score, ending_length(score), file, Framing::bare);
}

void Studio::record(const Take& take, const std::filesystem::path& file) {
    // Takes with equal fingerprints share a recording, so whatever changes the sound must change
    // the fingerprint too.
    const auto kept = m_cache / "recordings" / (fingerprint_of(take) + recording_extension);
    if (!exists(kept)) {
        // Producing and encoding are finished before anything is written, so if either throws,
        // nothing is kept.
        write_file(kept, encode_mp3(produce(take, *m_font)));
    }
    write_file(file, read_file(kept));
}

}  // namespace woodshed::authoring
