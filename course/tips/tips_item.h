#pragma once

#include "course/clips/content_root.h"
#include "course/tips/tips_table.h"

namespace woodshed::course {

/// A demonstration that repeats its sections until it is sent to its tail, or closed.
class TipsItem : public ItemClip {
public:
    explicit TipsItem(const Tip& tip) : ItemClip(tip.removal_frame), m_tip(tip) {}

private:
    void enter(Frame frame) override {
        if (frame == tip_frame::intro) {
            stop();
            on_tap("btn_next", &Clip::go_to_and_play, tip_frame::lead_in);
            wire_close();
        } else if (frame == tip_frame::lead_in) {
            // From now on a tap runs both handlers, and so ends in the tail.
            on_tap("btn_next", &Clip::go_to_and_play, m_tip.tail_frame);
        } else if (frame == tip_frame::first_section || frame == m_tip.tail_frame) {
            // After the tail the sections are the only way back in, even from a lead-in cut short.
            wire_sections();
        } else if (frame == m_tip.loop_frame) {
            go_to_and_play(tip_frame::first_section);
        } else if (frame == removal_frame()) {
            remove_from_parent();
        }
    }

    void wire_sections() {
        for (int section = 1; const Frame start : m_tip.section_starts()) {
            on_tap(section_control(section++), &Clip::go_to_and_play, start);
        }
    }

    const Tip& m_tip;
};

}  // namespace woodshed::course
