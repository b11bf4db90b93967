/*
 * Rests at the idle frame until a tap starts it at frame 12, and goes back to idle at the last
 * frame, 135 for CLIPAUDIO1_30.
 */
#pragma once

#include "course/clips/clip_tables.h"
#include "platform/clip.h"

namespace woodshed::course {

/// Plays one recording on demand, then rests again.
class AudioButton : public Clip {
public:
    explicit AudioButton(const AudioClass& audio_class) : m_last_frame(audio_class.last_frame) {}

private:
    void enter(Frame frame) override {
        // Each return to idle wires the button afresh.
        if (frame == audio_frame::idle) {
            stop();
            on_tap("btn_audio", &Clip::go_to_and_play, audio_frame::first_playing);
        } else if (frame == m_last_frame) {
            go_to_and_stop(audio_frame::idle);
        }
    }

    Frame m_last_frame;
};

}  // namespace woodshed::course
