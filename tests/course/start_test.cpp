/*
 * Exercises the start screen and the language menus through a scripted learner that taps controls
 * by name and reports which movies are stacked, which controls can be reached and what was asked
 * of the host. Each test builds its own learner, so a dismissed panel or a loaded movie in one
 * cannot affect another. The second constructor argument lists files whose loading goes wrong.
 */
#include "course/settings.h"
#include "tests/course/learner.h"

namespace woodshed::testing {
namespace {

using ::testing::UnorderedElementsAre;

TEST(StartScreen, ThePrivacyPanelOpensItsPageUntilItIsDismissedForGood) {
    Learner learner;
    learner.expect_roomy_controls();
    learner.go({"button_URL", "button_URL"});
    const std::string opened = "open " + std::string{course::settings::privacy_address};
    EXPECT_THAT(learner.take_events(), ElementsAre(opened, opened));

    // `button_1` is tapped twice to leave the start screen and come back. The panel's two buttons
    // must still be gone after that round trip.
    learner.go({"button_cerra_URL", "button_1", "button_1"});
    EXPECT_THAT(learner.control_names(), ElementsAre("button_1"));
}

TEST(StartScreen, EachLanguageOpensItsMenuAndTheHomeCornerLeadsBack) {
    Learner learner;
    for (const auto& [button, menu] : {std::pair{"button_a", "2ing"},
                                       {"button_b", "2esp"},
                                       {"button_c", "2port"},
                                       {"button_d", "2fran"},
                                       {"button_e", "2ital"}}) {
        learner.go({"button_1"});
        EXPECT_THAT(learner.control_names(),
                    UnorderedElementsAre("button_1", "button_a", "button_b", "button_c", "button_d",
                                         "button_e"));
        learner.expect_roomy_controls();

        learner.go({button});
        learner.tap("consent_decline");
        EXPECT_THAT(learner.movies(), ElementsAre("start", "1bis", menu));
        EXPECT_EQ(learner.frame_of("language_menu"), 5);
        // The language menu stays loaded below the new one, so this checks that its buttons cannot
        // be tapped through it.
        EXPECT_FALSE(learner.tap(button));

        learner.go({"button_1"});
        EXPECT_THAT(learner.movies(), ElementsAre("start"));
        EXPECT_EQ(learner.frame_of("start_screen"), 5);
    }
}

TEST(StartScreen, RecoversFromACancelledLoadAndFromAFailedOne) {
    Learner learner({}, {"1bis.movie", "1bis.movie"});
    learner.tap("button_1");
    learner.go({"button_1", "button_1"});
    EXPECT_THAT(learner.movies(), ElementsAre("start"));

    learner.go({"button_1", "button_1"});
    EXPECT_THAT(learner.movies(), ElementsAre("start", "1bis"));
}

TEST(StartScreen, TellsTheHostIfItCannotBeShown) {
    // The start movie is the first to load, so with it failing nothing is left to show.
    EXPECT_EQ(Learner({}, {"start.movie"}).app().state(), Loader::State::failed);
}

}  // namespace
}  // namespace woodshed::testing
