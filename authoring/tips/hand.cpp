#include "authoring/tips/hand.h"

#include <algorithm>
#include <cmath>

#include "authoring/sound/performance.h"
#include "authoring/tips/tip_piece.h"

namespace woodshed::authoring {
namespace {

using Phase = Touch::Phase;

/// Coarse enough for frames to share their pictures, fine enough for the eye.
double coarsened(double value) {
    constexpr double steps = 8;
    return std::round(value * steps) / steps;
}

/// The finger that plays a grace note before `finger` takes over, at one finger to a fret.
int grace_finger(const Note& note, int finger) {
    const Grace& grace = note.grace.value_or(Grace{});
    if (grace.into == Attack::slide) {
        return finger;
    }
    return std::clamp(finger + grace.fret - note.fret, 1, finger_count);
}

/// On a string that is already pushed, a vibrato true to scale would be too small to see.
double visible_bend(const PlayedNote& played, Seconds time) {
    constexpr double exaggeration = 3;
    const double bend = played.finger_at(time).bend;
    if (played.note.bend == Bend::none || !played.vibrato || time < played.vibrato->start) {
        return bend;
    }
    const double target = played.finger_at(played.vibrato->start).bend;
    return std::lerp(target, bend, exaggeration);
}

bool slides(const PlayedNote& played) {
    const Note& note = played.note;
    return played.slides_to || note.attack == Attack::slide ||
           (note.grace && note.grace->into == Attack::slide);
}

/// `before` is the same string in the frame before.
Touch touch_at(const PlayedNote& played, int finger, Frame frame,
               const std::optional<Touch>& before) {
    const Note& note = played.note;
    const bool lands = frame == in_frames(played.start);
    const Seconds middle{(frame + 0.5) / course::tips_frame_rate};
    const Seconds time = lands ? played.start : std::min(middle, played.end);
    Touch touch{.fret = coarsened(played.finger_at(time).fret),
                .bend = coarsened(visible_bend(played, time)),
                .dead = note.dead};
    if (touch.fret > 0 && !note.dead) {
        touch.finger = note.grace && lands ? grace_finger(note, finger) : finger;
    }
    if (lands && note.attack == Attack::picked) {
        touch.phase =
            before && before->phase == Phase::struck ? Phase::struck_again : Phase::struck;
    } else if (before && before->fret != touch.fret && slides(played)) {
        touch.slid_from = before->fret;
    }
    return touch;
}

/// A short chord would flash by unread if its shape did not stay through the rest after it.
Hand at_rest(Hand hand) {
    for (std::optional<Touch>& touch : hand) {
        if (touch && (touch->finger || touch->dead)) {
            touch = {std::round(touch->fret), 0, touch->finger, touch->dead, Phase::resting};
        } else {
            touch.reset();
        }
    }
    return hand;
}

}  // namespace

std::vector<Hand> film(const Score& score) {
    const Frame length = in_frames(duration(score));
    const Hand silent;
    std::vector<Hand> hands(length);
    std::array<int, string_count> fingers{};
    for (const PlayedNote& played : perform(score)) {
        const int index = played.note.string - 1;
        fingers.at(index) = played.note.finger.value_or(std::max(fingers.at(index), 1));
        const Frame first = std::min(in_frames(played.start), length - 1);
        const Frame end = std::clamp(in_frames(played.end), first + 1, length);
        for (Frame frame = first; frame < end; ++frame) {
            const Hand& before = frame > 0 ? hands[frame - 1] : silent;
            hands[frame].at(index) = touch_at(played, fingers.at(index), frame, before.at(index));
        }
    }
    for (Frame frame = 1; frame < length; ++frame) {
        if (hands[frame] == silent) {
            hands[frame] = at_rest(hands[frame - 1]);
        }
    }
    return hands;
}

}  // namespace woodshed::authoring
