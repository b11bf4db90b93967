/*
 * Taps through the course menu and its panels, in each language, and checks the frame reached and
 * the exact set of controls left in reach. The Menu fixture starts each test on a menu at rest,
 * and follow() plays a table of steps in which each step begins where the last one ended. The
 * MenuSlot tests cover what the tables cannot: a lesson that fails to load, one that is closed
 * while loading, and a menu that jumps back without a tap.
 */
#include "course/menu/catalogue.h"
#include "course/settings.h"
#include "course/start/start_tables.h"
#include "tests/course/learner.h"

namespace woodshed::testing {
namespace {

using ::testing::UnorderedElementsAreArray;

class Menu : public ::testing::TestWithParam<course::Language> {
protected:
    // Declines consent and empties the event list, so a test sees only the events of its own taps.
    void SetUp() override { learner.open_menu(GetParam().button); }

    /// After a tap on `control`, `panel` shows `frame`, and just these controls are in reach.
    struct Step {
        // The views do not own their text, so a step needs names that outlive it, such as
        // literals.
        std::string_view control;
        std::string_view panel;
        Frame frame;
        // Compared in any order, but in full: one control too many fails as surely as one missing.
        Names in_reach;
    };

    void follow(const std::vector<Step>& steps) {
        for (const auto& [control, panel, frame, in_reach] : steps) {
            // Names the tapped control in a failure, as the steps share the same checks.
            SCOPED_TRACE(control);
            learner.go({control});
            EXPECT_EQ(learner.frame_of(panel), frame);
            EXPECT_THAT(learner.control_names(), UnorderedElementsAreArray(in_reach));
            learner.expect_roomy_controls();
        }
    }

    Learner learner;
};

TEST_P(Menu, EveryButtonOpensItsMovieAndBecomesTheOnlyWayBack) {
    const Names at_rest = learner.control_names();
    learner.expect_roomy_controls();
    for (const course::CatalogueEntry& entry : course::catalogue(GetParam().code)) {
        SCOPED_TRACE(entry.button);
        learner.go({entry.button});
        EXPECT_EQ(learner.frame_of("course_menu"), entry.open_frame);
        // Bottom first: the lesson lies on top of the menu that opened it.
        EXPECT_THAT(learner.movies(),
                    ElementsAre("start", "1bis", GetParam().course_menu(), entry.movie));
        Names others = learner.control_names();
        // The lesson's own list entries differ in number from movie to movie. Without them just
        // the button that opened the lesson may remain, which also proves that the rest of the
        // menu is covered.
        std::erase_if(others, [](const auto& name) { return name.starts_with("btn_lista_"); });
        EXPECT_THAT(others, ElementsAre(entry.button));

        learner.go({entry.button});
        // The lesson is gone at once, before the menu has played its closing frames.
        EXPECT_EQ(learner.movies().size(), 3);
        // The menu plays frames 50 to 59 with nothing in reach, so a tap cannot open a second
        // lesson meanwhile.
        for (int frame = 50; frame < 60; ++frame) {
            EXPECT_EQ(learner.frame_of("course_menu"), frame);
            EXPECT_THAT(learner.control_names(), IsEmpty());
            // A little over one frame, so that rounding cannot leave the menu a frame behind. Ten
            // waits add up to 10.01 frames, too little to skip one.
            learner.wait(1.001s / course::menu_frame_rate);
        }
        EXPECT_EQ(learner.control_names(), at_rest);
    }
}

TEST_P(Menu, TheInfoPanelHoldsTheMenuAndSilencesItsExample) {
    const Names menu = learner.control_names();
    const Names example{"btn_salir_ejemp", "btn_patron", "btn_ver_next", "btn_next", "btn_audio"};
    // The panel is opened twice, as a step can check one clip only: first the menu's frame, then
    // that of clip_info.
    follow({{"btn_clip_info", "course_menu", 3, {"cerrar_clip_info", "btn_clip_ejemp"}},
            {"cerrar_clip_info", "course_menu", 2, menu},
            {"btn_clip_info", "clip_info", 5, {"cerrar_clip_info", "btn_clip_ejemp"}},
            {"btn_clip_ejemp", "clip_info", 10, example},
            {"btn_patron", "clip_info", 15, {"cerrar_clip_patron"}},
            {"cerrar_clip_patron", "clip_info", 10, example},
            {"btn_ver_next", "clip_info", 20, {"cerrar_clip_teclas"}},
            {"cerrar_clip_teclas", "clip_info", 10, example}});
    // These three events come from the eight taps above.
    EXPECT_THAT(learner.take_events(),
                ElementsAre("stop all sounds", "stop all sounds", "stop all sounds"));

    learner.go({"btn_next"});
    EXPECT_EQ(learner.frame_of("mc_guit_109"), 5);
    learner.go({"btn_prev", "btn_audio"});
    EXPECT_GT(peak_of(learner.listen(1s)), 0.05);
    // The example is left while its recording plays, so the silence below is the work of
    // btn_salir_ejemp.
    follow({{"btn_salir_ejemp", "course_menu", 2, menu}});
    EXPECT_EQ(learner.sounds(), 0);
}

TEST_P(Menu, ThePagePanelsTurnOnePageATap) {
    const Names menu = learner.control_names();
    const Names both{"btn_prev_info2", "btn_sig_info2"};
    const Names signs{"btn_prev_info2", "btn_sig_info2", "btn_next"};
    const Names last{"btn_prev_info2", "cerrar_clip_info2"};
    // Pages lie five frames apart, at 5, 10, 15 and 20, and frame 1 is the closed panel. On the
    // third page btn_next and btn_prev turn an inner clip and leave the outer page alone. Going
    // back from the first page closes the panel.
    follow({{"btn_open_info2", "CLIPINFO2_34", 5, both},
            {"btn_sig_info2", "CLIPINFO2_34", 10, both},
            {"btn_sig_info2", "CLIPINFO2_34", 15, signs},
            {"btn_next", "CLIPGUIT109INFO2_55", 5, {"btn_prev_info2", "btn_sig_info2", "btn_prev"}},
            {"btn_prev", "CLIPGUIT109INFO2_55", 1, signs},
            {"btn_sig_info2", "CLIPINFO2_34", 20, last},
            {"btn_prev_info2", "CLIPINFO2_34", 15, signs},
            {"btn_prev_info2", "CLIPINFO2_34", 10, both},
            {"btn_prev_info2", "CLIPINFO2_34", 5, both},
            {"btn_prev_info2", "CLIPINFO2_34", 1, menu}});
    // Goes to the last page again, 5, 10, 15, 20, to try its other way out, cerrar_clip_info2.
    learner.go({"btn_open_info2", "btn_sig_info2", "btn_sig_info2", "btn_sig_info2"});

    const Names folded{"cerrar_clip_info_copy", "btn_devices", "btn_info_audios"};
    // The two folded parts open one after the other, and each loses its own button once open. The
    // last step shows that closing the panel folds them up again.
    follow({{"cerrar_clip_info2", "CLIPINFO2_34", 1, menu},
            {"btn_clip_nota", "CLIPNOTA_63", 5, {"btn_clip_nota_cerrar"}},
            {"btn_clip_nota_cerrar", "CLIPNOTA_63", 1, menu},
            {"btn_clip_info_copy", "course_menu", 6, folded},
            {"btn_devices", "CLIPDEVICES_26", 5, {"cerrar_clip_info_copy", "btn_info_audios"}},
            {"btn_info_audios", "CLIPINFOAUDIOS_19", 5, {"cerrar_clip_info_copy"}},
            {"cerrar_clip_info_copy", "course_menu", 2, menu},
            {"btn_clip_info_copy", "CLIPDEVICES_26", 1, folded}});
}

TEST_P(Menu, EachStoreLinkOpensItsOwnPageOnce) {
    const Names menu = learner.control_names();
    const Names first{"btn_pro", "btn_vot", "btn_guit", "btn_lec", "movieClip_11_ing"};
    const Names later{"btn_1", "btn_2", "btn_3", "movieClip_11_ing"};
    const auto* const panel = "CLIPMASCOSASESP_30";
    follow({{"movieClip_6", panel, 2, first}});
    learner.go({"btn_pro", "btn_vot"});
    follow({{"btn_guit", panel, 5, later}});
    // On a later page movieClip_11_ing leads back to the first one, where btn_lec is in reach.
    // From the first page the same control closes the panel.
    learner.go({"btn_1", "btn_2", "btn_3", "movieClip_11_ing"});
    follow({{"btn_lec", panel, 10, later}});
    learner.go({"btn_1", "btn_2", "btn_3", "movieClip_11_ing"});
    follow({{"movieClip_11_ing", panel, 1, menu}});

    Names pages;
    for (const std::string_view identifier : course::settings::store_identifiers) {
        pages.push_back("open " + std::string{course::settings::store_address} +
                        "/store/apps/details?id=" + std::string{identifier});
    }
    // The whole list must match, in the order of the taps, so a link that opens twice or a stray
    // event fails too.
    EXPECT_EQ(learner.take_events(), pages);
}

INSTANTIATE_TEST_SUITE_P(In, Menu, ::testing::ValuesIn(course::languages),
                         [](const auto& test) { return std::string{test.param.code}; });

TEST(MenuSlot, ClosesAsUsualWhenItsMovieFailsOrIsStillLoading) {
    // The movie is named once, so only its first load is cut short and later ones arrive whole.
    Learner learner({}, {"swfs/z21.movie"});
    learner.open_menu();
    learner.go({"btn_tar6_blues"});
    EXPECT_EQ(learner.frame_of("course_menu"), 36);
    EXPECT_THAT(learner.control_names(), ElementsAre("btn_tar6_blues"));
    learner.close("btn_tar6_blues");

    // A bare tap() skips the wait in go(), so the lesson is still loading when close() taps the
    // button again. The load may then arrive during the closing sequence and must not show.
    learner.tap("btn_tar6_blues");
    learner.close("btn_tar6_blues");
    EXPECT_THAT(learner.movies(), ElementsAre("start", "1bis", "2ing"));

    learner.go({"btn_tar6_blues"});
    learner.wait(1s);
    EXPECT_THAT(learner.movies(), ElementsAre("start", "1bis", "2ing", "swfs/z21"));
}

TEST(MenuSlot, IsEmptiedIfTheMenuReturnsToItsButtonsByAnyOtherWay) {
    Learner learner;
    learner.open_menu();
    learner.go({"btn_lec1_blues"});
    for (Instance* instance : learner.stage().root().family()) {
        if (auto* clip = dynamic_cast<Clip*>(instance);
            clip && clip->class_name() == "course_menu") {
            // Moves the menu's clip directly, inside a turn, with no tap on the lesson's button.
            // The loop ends right after, as the jump has changed the tree that it was walking.
            learner.stage().take_turn([&] { clip->go_to_and_stop(course::menu_frame::buttons); });
            break;
        }
    }
    EXPECT_THAT(learner.movies(), ElementsAre("start", "1bis", "2ing"));
}

}  // namespace
}  // namespace woodshed::testing
