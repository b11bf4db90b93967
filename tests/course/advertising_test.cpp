/*
 * Checks how advertising and consent run alongside the course menu, and that a failure there does
 * not block the learner. The first half replaces the services with a script: tests set its
 * answers, raise its events by hand, and compare the requests it received and the trace with what
 * they expect. The second half uses a learner on the local provider, and judges by the movies,
 * controls and events the learner meets. Both take and clear what has been logged so far, so that
 * a later check sees only what came after.
 */
#include "course/settings.h"
#include "tests/course/learner.h"
#include "tests/course/scripted_provider.h"

namespace woodshed::testing {
namespace {

using enum ConsentStatus;

/// A course menu at rest, on scripted services.
struct ScriptedMenu {
    // The menu opens in the body, once the members exist.
    explicit ScriptedMenu(AdScript given) : script(std::move(given)) { learner.open_menu(); }

    Names take_requests() { return std::exchange(script.requests, {}); }
    Names take_trace() { return std::exchange(trace, {}); }

    // The order of the members matters: the learner's provider works on `script` and its callback
    // writes to `trace`, so both are built before the learner and destroyed after it. As the
    // callback holds `this`, a menu must stay where it was built.
    AdScript script;
    Names trace;
    Learner learner{{std::make_unique<ScriptedProvider>(script),
                     [this](std::string_view text) { trace.emplace_back(text); }}};
};

TEST(AdvertisingFlow, StartsAtMostOneConsentRequestAndAlwaysReachesTheButtons) {
    struct Case {
        AdScript script;
        Names requests;
        Names trace;
    };
    // A row without a trace expects none. A repairable service leads to a repair, and then the
    // SDK's support decides whether the update follows. With availability 9 and nothing to repair,
    // the support for AdMob decides. Where a call throws, the requests made before it stand, the
    // trace names the place, and no further request follows.
    const std::vector<Case> cases{
        {{}, {"set up", "update"}},
        {{.sdk_supported = false}, {"set up", "update"}},
        {{.availability = 2, .repairable = true}, {"set up", "repair 2", "update"}},
        {{.availability = 2, .repairable = true, .sdk_supported = false}, {"set up", "repair 2"}},
        {{.availability = 9}, {"set up", "update"}},
        {{.availability = 9, .admob_supported = false}, {"set up"}},
        {{.throws_in = "set up"}, {}, {"broken: set up"}},
        {{.throws_in = "availability"}, {"set up"}, {"broken: availability"}},
        {{.throws_in = "update"}, {"set up"}, {"broken: update"}},
        {{.throws_in = "support"}, {"set up", "update"}, {"broken: support"}},
    };
    for (const auto& [script, requests, trace] : cases) {
        ScriptedMenu menu(script);
        EXPECT_EQ(menu.script.requests, requests);
        EXPECT_EQ(menu.trace, trace);
        // The menu must come to rest on the same frame in each case, even where a service threw.
        EXPECT_EQ(menu.learner.frame_of("course_menu"), 2);
    }
}

TEST(AdvertisingFlow, InitialisesOnceAndOnlyWithConsentOrWithoutNeedOfIt) {
    struct Case {
        bool form_available;
        ConsentStatus before_form;
        ConsentStatus after_form;
        Names requests;
    };
    // Without a form the status alone decides. With one, it is loaded first but shown only if
    // consent is required, and the status after it is dismissed then decides.
    const std::vector<Case> cases{
        {false, obtained, obtained, {"initialise"}},
        {false, not_required, not_required, {"initialise"}},
        {false, required, required, {}},
        {false, unknown, unknown, {}},
        {true, obtained, obtained, {"load form", "initialise"}},
        {true, unknown, unknown, {"load form"}},
        {true, required, obtained, {"load form", "show form", "initialise"}},
        {true, required, not_required, {"load form", "show form", "initialise"}},
        {true, required, required, {"load form", "show form"}},
    };
    for (const auto& [form_available, before_form, after_form, requests] : cases) {
        ScriptedMenu menu({.form_available = form_available, .status = before_form});
        // Drops the requests made while opening, which are checked elsewhere.
        menu.take_requests();
        ConsentPlatform& consent = *menu.script.consent;
        // The events are raised in the order of a real run, and in each case, so an event that
        // does not apply must be ignored. The status changes just before the form is dismissed, as
        // if the learner had answered in it.
        consent.information().updated.raise();
        consent.form_loaded.raise();
        menu.script.status = after_form;
        consent.form_dismissed.raise();
        // A second dismissal must not initialise again.
        consent.form_dismissed.raise();
        EXPECT_EQ(menu.take_requests(), requests);

        menu.script.sdk->initialised.raise();
        // The event is raised even where nothing was initialised, and must then leave no trace.
        EXPECT_EQ(std::ranges::count(menu.trace, "ads successfully intialized"),
                  std::ranges::count(requests, "initialise"));
    }
}

TEST(AdvertisingFlow, AFailedUpdateOrFormEndsConsentButNotTheRequestsForAds) {
    ScriptedMenu menu({.form_available = true, .status = obtained});
    menu.take_requests();
    menu.script.consent->information().update_failed.raise({7, "offline"});
    EXPECT_THAT(menu.take_trace(),
                ElementsAre("consent updateFailureHandler", "ERROR: [7] offline"));

    // The status is `obtained`, yet once the form has failed no "initialise" follows. Opening a
    // lesson still creates an ad and loads it.
    menu.script.consent->information().updated.raise();
    menu.script.consent->form_failed.raise();
    menu.learner.go({"btn_lec1_blues"});
    EXPECT_THAT(menu.take_requests(), ElementsAre("load form", course::settings::ad_unit, "load"));
}

TEST(AdvertisingFlow, ShowsAnInterstitialOnFrame53IfItHasLoadedByThen) {
    ScriptedMenu menu({});
    menu.learner.go({"btn_lec1_blues"});
    // After this failure, closing the lesson adds nothing to the trace: there is no ad to show.
    menu.script.interstitial->failed.raise(3);
    menu.learner.close("btn_lec1_blues");
    EXPECT_THAT(menu.take_trace(),
                ElementsAre("loading banner, interstitial and video ads at frame 11",
                            "loadInsterstitialAdF", "Error: 3"));

    menu.learner.go({"btn_lec1_blues", "btn_lec1_blues"});
    menu.take_trace();
    // Two and a half frames at 24 a second. The half keeps the next wait of one frame clear of
    // rounding, so that it crosses exactly one frame boundary.
    menu.learner.wait(2.5s / 24);
    menu.script.interstitial_loaded = true;
    menu.script.interstitial->loaded.raise();
    // Having loaded is not enough: the ad waits for its frame, which comes with the next step.
    EXPECT_THAT(menu.take_requests(), Not(Contains("show")));

    menu.learner.wait(1s / 24.0);
    EXPECT_THAT(menu.take_requests(), ElementsAre("show"));
    menu.script.interstitial->shown.raise();
    menu.script.interstitial->dismissed.raise();
    EXPECT_THAT(menu.trace, ElementsAre("interstitial add loaded", "showInterstitialAdF",
                                        "interstitial shown", "interstitial dismissed"));
}

TEST(AdvertisingFlow, TheMenuOpensAndClosesWhateverBecomesOfTheInterstitial) {
    // Each row breaks another stage and names a text the trace must contain, which proves that the
    // stage was reached.
    const std::vector<std::pair<AdScript, std::string>> cases{
        {{.interstitials_supported = false}, "loadInsterstitialAdF"},
        {{.throws_in = "set up"}, "showInterstitialAdF"},
        {{.throws_in = "load"}, "broken: load"},
        {{.throws_in = "show"}, "broken: show"},
    };
    for (const auto& [script, traced] : cases) {
        ScriptedMenu menu(script);
        menu.learner.go({"btn_lec1_blues"});
        // Reports the ad as loaded without raising its event, so that showing it is attempted
        // wherever the flow gets that far.
        menu.script.interstitial_loaded = true;
        menu.learner.close("btn_lec1_blues");
        EXPECT_THAT(menu.trace, Contains(traced));
        EXPECT_EQ(menu.learner.frame_of("course_menu"), 2);
    }
}

TEST(LocalProvider, WhoAgreesSeesAModalAdInTheMenusLanguageAndIsNotAskedAgain) {
    Learner learner;
    learner.go({"button_1", "button_d"});
    learner.wait(1s);
    // The form appears in the language of the menu behind it, French after button_d. The ad
    // further down follows a Spanish menu, so it does not keep the language in which consent was
    // given.
    EXPECT_EQ(learner.movies().back(), "ads/consent_fran");
    EXPECT_THAT(learner.control_names(),
                ::testing::UnorderedElementsAre("consent_agree", "consent_decline"));
    learner.expect_roomy_controls();

    learner.go({"consent_agree", "button_1", "button_1", "button_b"});
    learner.wait(1s);
    // Clears the events of the consent, so those checked next belong to this lesson.
    learner.take_events();
    learner.go({"btn_lec1_blues"});
    learner.close("btn_lec1_blues");
    EXPECT_THAT(learner.take_events(), ::testing::IsSupersetOf({"ad request", "ad shown"}));
    EXPECT_EQ(learner.movies().back(), "ads/interstitial_esp");
    // Exactly one control is on offer: while the ad is up, the menu behind it cannot be used.
    EXPECT_THAT(learner.control_names(), ElementsAre("ad_close"));
    learner.expect_roomy_controls();

    // Closing the ad gives the menu back, so the lesson can be opened again.
    learner.go({"ad_close", "btn_lec1_blues"});
}

TEST(LocalProvider, WhoDeclinesNeverSeesAnAdNorTheFormAgain) {
    Learner learner;
    learner.open_menu("button_a", "consent_decline");
    // Goes back and opens a menu in another language, where the form would have a second chance to
    // appear.
    learner.go({"button_1", "button_1", "button_e"});
    learner.wait(1s);
    learner.go({"btn_lec1_blues"});
    learner.close("btn_lec1_blues");
    const Names events = learner.take_events();
    // Declining does not stop the request for an ad, only the showing of one.
    EXPECT_THAT(events, Contains("ad request"));
    EXPECT_THAT(events, Not(Contains(::testing::AnyOf("ad shown", "consent form"))));
}

TEST(LocalProvider, AsksOnceAndForTheUpperMenuWhenTwoLoadTogether) {
    Learner learner;
    learner.go({"button_1"});
    // Tapped without waiting, so that the second menu is chosen while the first is still loading.
    // Both arrive, but just one form follows, in the language of the menu loaded last.
    learner.tap("button_a");
    learner.go({"button_b"});
    EXPECT_THAT(learner.movies(), ElementsAre("start", "1bis", "2ing", "2esp", "ads/consent_esp"));
}

TEST(LocalProvider, AFormOrAnAdThatCannotBeLoadedIsNotShown) {
    // The second argument names files that fail to load. The consent form fails in the first part
    // of the test and the ad in the second, and in both the English menu stays on top.
    Learner learner({}, {"ads/consent_ing.movie", "ads/interstitial_ing.movie"});
    learner.go({"button_1", "button_a"});
    EXPECT_EQ(learner.movies().back(), "2ing");

    learner.go({"button_1"});
    learner.open_menu("button_a", "consent_agree");
    learner.go({"btn_lec1_blues"});
    learner.close("btn_lec1_blues");
    EXPECT_EQ(learner.movies().back(), "2ing");
}

}  // namespace
}  // namespace woodshed::testing
