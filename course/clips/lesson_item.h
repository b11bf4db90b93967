/*
 * Moves a sheet between its pages and enlarged views by wiring the controls of each frame on
 * entering it. Closing sends the clip to its removal frame, where it leaves its parent.
 */
#pragma once

#include "course/clips/content_root.h"

namespace woodshed::course {

/// A sheet of two pages, each with an enlarged view for phones and one for tablets.
class LessonItem : public ItemClip {
public:
    LessonItem() : ItemClip(sheet::removal_frame) {}

private:
    void enter(Frame frame) override {
        if (frame == sheet::page_1.page) {
            stop();
            wire_close();
        } else if (frame == removal_frame()) {
            remove_from_parent();
        }
        wire_page(frame, sheet::page_1, sheet::page_2);
        wire_page(frame, sheet::page_2, sheet::page_1);
    }

    // For page 2, frame 5 wires btn_prev to frame 1 and the zooms to 6 and 7, from where
    // movieClip_53 leads back to 5.
    void wire_page(Frame frame, const SheetPage& page, const SheetPage& other) {
        if (frame == page.page) {
            on_tap(page.turn, &Clip::go_to_and_stop, other.page);
            on_tap(page.zoom_phone, &Clip::go_to_and_stop, page.phone_view);
            on_tap(page.zoom_tablet, &Clip::go_to_and_stop, page.tablet_view);
        } else if (frame == page.phone_view || frame == page.tablet_view) {
            on_tap(page.enlarged, &Clip::go_to_and_stop, page.page);
        }
    }
};

}  // namespace woodshed::course
