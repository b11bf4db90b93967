/*
 * Supplies the screens that come before a course menu, each a list of slots handed to `Screen`,
 * along with the privacy panel. Wiring happens on frame 1 and taps leave the screen on frame 5, so
 * a tap does not wire the slots again and unload the movie it has just opened.
 */
#pragma once

#include "course/settings.h"
#include "course/start/screen.h"
#include "course/start/start_tables.h"

namespace woodshed::course {

/// The start screen and the language menu: screens that do nothing but offer their slots.
class ChoiceScreen : public Screen {
protected:
    using Screen::Screen;

private:
    void enter(Frame frame) override {
        if (frame == start_frame::wiring) {
            stop();
            wire_slots();
        }
    }
};

class StartScreen : public ChoiceScreen {
public:
    StartScreen() : ChoiceScreen({{"button_1", std::string{language_movie}, start_frame::fixed}}) {}
};

class LanguageMenu : public ChoiceScreen {
public:
    LanguageMenu() : ChoiceScreen(language_slots()) {}

private:
    // One slot for each language: `button_a` opens `2ing`, and its taps leave the screen on frame
    // 5.
    static std::vector<LoaderSlot> language_slots() {
        std::vector<LoaderSlot> slots;
        slots.reserve(languages.size());
        for (const Language& language : languages) {
            slots.push_back(
                {std::string{language.button}, language.course_menu(), start_frame::fixed});
        }
        return slots;
    }
};

/// Offers the privacy policy until it is dismissed.
class PrivacyPanel : public Clip {
    // The dismissed frame needs no case, as nothing is wired there.
    void enter(Frame frame) override {
        if (frame == privacy_frame::shown) {
            stop();
            on_tap("button_URL", &PrivacyPanel::open_policy);
            on_tap("button_cerra_URL", &Clip::go_to_and_stop, privacy_frame::dismissed);
        }
    }

    void open_policy() { open_in_browser(std::string{settings::privacy_address}); }
};

}  // namespace woodshed::course
