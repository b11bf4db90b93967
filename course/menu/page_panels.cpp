/*
 * Drives the simple panels from tables of page turns instead of a class for each. `page_panel`
 * picks a table by class name, and the panel built on it looks up the turns of whatever frame it
 * enters and wires those controls. The more-apps panel adds store links to the same mechanism. A
 * new panel that only turns pages needs a table and a row in `panel_classes`.
 */
#include "course/menu/page_panels.h"

#include "course/menu/panel_tables.h"
#include "course/settings.h"

namespace woodshed::course {
namespace {

/// On `page`, a tap on `control` leads to `target`.
struct Turn {
    Frame page;
    std::string_view control;
    Frame target;
};

constexpr std::array devices_turns{Turn{closed_frame, "btn_devices", unfolded_frame}};
constexpr std::array audio_info_turns{Turn{closed_frame, "btn_info_audios", unfolded_frame}};

constexpr std::array note_turns{
    Turn{closed_frame, "btn_clip_nota", unfolded_frame},
    Turn{unfolded_frame, "btn_clip_nota_cerrar", closed_frame},
};

// The first page is frame 1, where every panel starts, so these panels have no closed state: taps
// go from 1 to 5 and back.
constexpr std::array two_page_turns{
    Turn{two_pages[0], "btn_next", two_pages[1]},
    Turn{two_pages[1], "btn_prev", two_pages[0]},
};

// Control names recur from page to page, so the page is part of the key: `btn_prev_info2` leads
// from frame 15 to 10, but from frame 5 to the closed frame.
constexpr std::array info_pages_turns{
    Turn{closed_frame, "btn_open_info2", info_pages[0]},
    Turn{info_pages[0], "btn_sig_info2", info_pages[1]},
    Turn{info_pages[0], "btn_prev_info2", closed_frame},
    Turn{info_pages[1], "btn_prev_info2", info_pages[0]},
    Turn{info_pages[1], "btn_sig_info2", info_pages[2]},
    Turn{info_pages[2], "btn_prev_info2", info_pages[1]},
    Turn{info_pages[2], "btn_sig_info2", info_pages[3]},
    Turn{info_pages[3], "btn_prev_info2", info_pages[2]},
    Turn{info_pages[3], "cerrar_clip_info2", closed_frame},
};

constexpr std::array more_apps_turns{
    Turn{closed_frame, "movieClip_6", more_apps_pages[0]},
    Turn{more_apps_pages[0], "movieClip_11_ing", closed_frame},
    Turn{more_apps_pages[0], "btn_guit", more_apps_pages[1]},
    Turn{more_apps_pages[0], "btn_lec", more_apps_pages[2]},
    Turn{more_apps_pages[1], "movieClip_11_ing", more_apps_pages[0]},
    Turn{more_apps_pages[2], "movieClip_11_ing", more_apps_pages[0]},
};

class PagePanel : public Clip {
public:
    // The panel keeps a view, not a copy, so `turns` must outlive it. The tables above are static
    // and do.
    explicit PagePanel(std::span<const Turn> turns) : m_turns(turns) {}

protected:
    void enter(Frame frame) override {
        stop();
        for (const Turn& turn : m_turns) {
            if (turn.page == frame) {
                on_tap(turn.control, &Clip::go_to_and_stop, turn.target);
            }
        }
    }

private:
    std::span<const Turn> m_turns;
};

class MoreAppsPanel : public PagePanel {
public:
    MoreAppsPanel() : PagePanel(more_apps_turns) {}

private:
    // Links and identifiers pair up by index: `btn_1` on frame 10 is entry 5, and opens identifier
    // 5. This catches a difference in length but not in order, so reorder both together.
    static_assert(other_apps.size() == settings::store_identifiers.size());

    void enter(Frame frame) override {
        // This override hides the base version, so without the call the panel would neither stop
        // nor get its page turns.
        PagePanel::enter(frame);
        for (std::size_t app = 0; app < other_apps.size(); ++app) {
            if (other_apps[app].page == frame) {
                on_tap(other_apps[app].control, &MoreAppsPanel::open_store_page,
                       settings::store_identifiers[app]);
            }
        }
    }

    void open_store_page(std::string_view identifier) {
        open_in_browser(std::string{settings::store_address} +
                        "/store/apps/details?id=" + std::string{identifier});
    }
};

struct PanelClass {
    std::string_view name;
    std::span<const Turn> turns;
};

constexpr std::array panel_classes{
    PanelClass{"CLIPDEVICES_26", devices_turns},
    PanelClass{"CLIPINFOAUDIOS_19", audio_info_turns},
    PanelClass{"CLIPNOTA_63", note_turns},
    PanelClass{"mc_guit_109", two_page_turns},
    PanelClass{"CLIPGUIT109INFO2_55", two_page_turns},
    PanelClass{"CLIPINFO2_34", info_pages_turns},
};

}  // namespace

std::unique_ptr<Clip> page_panel(std::string_view class_name) {
    for (const PanelClass& panel : panel_classes) {
        if (panel.name == class_name) {
            return std::make_unique<PagePanel>(panel.turns);
        }
    }
    // Kept out of the table because it needs its own class, not just its own turns.
    return class_name == "CLIPMASCOSASESP_30" ? std::make_unique<MoreAppsPanel>() : nullptr;
}

}  // namespace woodshed::course
