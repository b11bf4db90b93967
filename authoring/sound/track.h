#pragma once

#include <vector>

#include "authoring/sound/timing.h"

namespace woodshed::authoring {

enum class Instrument { guitar, damped_guitar, bass, drums, jazz_drums };

/// One thing that the synthesiser is told.
struct Message {
    enum class Kind {
        strike,   ///< `key`, with a force of `value` from 0 to 1.
        release,  ///< `key`.
        bend,     ///< The whole track, to `value` semitones from its keys.
        level,    ///< The whole track, to `value` decibels, at most `Track::highest_level`.
        darken,   ///< The whole track, by `value` octaves of treble.
    };

    Seconds time{};
    Kind kind = Kind::strike;
    double value = 0;
    int key = 0;  ///< A MIDI pitch, or a drum.
};

/// What is played on one channel of the synthesiser.
struct Track {
    static constexpr double highest_level = 60;

    Instrument instrument = Instrument::guitar;
    std::vector<Message> messages;  ///< Those of one moment take effect in this order.

    void play(int key, double force, Period period) {
        messages.push_back({period.start, Message::Kind::strike, force, key});
        messages.push_back({period.end, Message::Kind::release, 0, key});
    }

    void delay(Seconds time) {
        for (Message& message : messages) {
            message.time += time;
        }
    }
};

}  // namespace woodshed::authoring
