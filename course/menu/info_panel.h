/*
 * Wires the information panel's buttons according to the frame it enters, and keeps the panel and
 * the menu beneath it in step. Opening and closing have methods of their own because they move two
 * clips, while turns between the inner pages move the panel alone.
 */
#pragma once

#include "course/menu/catalogue.h"
#include "course/menu/panel_tables.h"
#include "platform/clip.h"

namespace woodshed::course {

/// How a sheet works, an example, the twelve-bar form and the keys. The menu waits on a frame of
/// its own while this panel is open.
class InfoPanel : public Clip {
    void enter(Frame frame) override {
        switch (frame) {
        case closed_frame:
            stop();
            stop_all_sounds();
            on_tap("btn_clip_info", &InfoPanel::open_panel);
            break;
        case info_frame::information:
            stop_all_sounds();
            on_tap("cerrar_clip_info", &InfoPanel::close_panel);
            on_tap("btn_clip_ejemp", &Clip::go_to_and_stop, info_frame::example);
            break;
        case info_frame::example:
            on_tap("btn_salir_ejemp", &InfoPanel::close_panel);
            on_tap("btn_patron", &Clip::go_to_and_stop, info_frame::pattern);
            on_tap("btn_ver_next", &Clip::go_to_and_stop, info_frame::keys);
            break;
        case info_frame::pattern:
            on_tap("cerrar_clip_patron", &Clip::go_to_and_stop, info_frame::example);
            break;
        case info_frame::keys:
            stop();
            on_tap("cerrar_clip_teclas", &Clip::go_to_and_stop, info_frame::example);
            break;
        }
    }

    // Menu frame 3 has no case in `CourseMenu::enter`, so the menu wires nothing while it waits
    // there.
    void open_panel() {
        go_to_and_stop(info_frame::information);
        root().go_to_and_stop(menu_frame::info_panel);
    }

    // Sending the menu to `buttons` makes it wire its slots again, which also unloads any movie
    // still open.
    void close_panel() {
        go_to_and_stop(closed_frame);
        root().go_to_and_stop(menu_frame::buttons);
    }
};

}  // namespace woodshed::course
