#pragma once

#include "course/clips/clip_tables.h"
#include "platform/clip.h"

namespace woodshed::course {

/// The root of every lesson, assignment and tips movie. It holds the list, and any open item.
class ContentRoot : public Clip {
    void enter(Frame frame) override {
        if (frame == content_frame::list) {
            stop();
            stop_all_sounds();
        }
    }
};

/// A clip that the list opens above itself, and that closes back to the list.
class ItemClip : public Clip {
protected:
    explicit ItemClip(Frame removal_frame) : m_removal_frame(removal_frame) {}

    Frame removal_frame() const { return m_removal_frame; }
    void wire_close() { on_tap("btn_cerrar", &ItemClip::close); }

private:
    void close() {
        root().go_to_and_stop(content_frame::list);
        go_to_and_stop(m_removal_frame);
    }

    Frame m_removal_frame;
};

}  // namespace woodshed::course
