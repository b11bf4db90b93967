/*
 * Passes handmade SDL events to the input handler and checks whether the stage's pointer still
 * holds something pressed. No event queue is involved, so each test decides the exact order of
 * fingers, mouse and window events.
 */
#include "hosts/desktop/input.h"

#include <gtest/gtest.h>

#include "course/app.h"
#include "hosts/desktop/folder_files.h"
#include "hosts/desktop/mixer.h"
#include "hosts/desktop/system_browser.h"

namespace woodshed::desktop {
namespace {

/// The start screen in a window that nobody sees. Its home icon lies in the top left corner.
class InputTest : public testing::Test {
protected:
    // The window is a member and is built before `SetUp` runs, so the video driver has to be
    // chosen earlier, for the whole suite.
    static void SetUpTestSuite() { SDL_setenv("SDL_VIDEODRIVER", "dummy", SDL_TRUE); }

    void SetUp() override { app.stage().advance({}); }

    void finger(Uint32 type, SDL_FingerID id, float place) {
        // SDL gives finger positions as shares of the window from 0 to 1, unlike the mouse, which
        // is in pixels.
        input.handle({.tfinger = {.type = type, .fingerId = id, .x = place, .y = place}});
    }

    void mouse(Uint32 type, Uint8 state) {
        input.handle(
            {.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = 9, .y = 9}});
    }

    bool is_pressed() { return app.stage().pointer().pressed() != nullptr; }

    // Order matters here: the app is built on the three hosts above it, and the input on the
    // window and the app's pointer.
    FolderFiles files{WOODSHED_ASSETS};
    Mixer mixer{WOODSHED_ASSETS};
    SystemBrowser browser{WOODSHED_ASSETS};
    course::App app{{files, mixer, browser}};
    Window window;
    Input input{window, app.stage().pointer()};
};

TEST_F(InputTest, OnlyTheFirstFingerCounts) {
    constexpr float on_icon = 0.04F;
    finger(SDL_FINGERDOWN, 1, on_icon);
    ASSERT_TRUE(is_pressed());

    // A second finger's whole gesture and a released mouse button must not end the press that the
    // first finger began.
    finger(SDL_FINGERDOWN, 2, 0.4F);
    finger(SDL_FINGERMOTION, 2, 0.3F);
    finger(SDL_FINGERUP, 2, 0.3F);
    mouse(SDL_MOUSEBUTTONUP, SDL_RELEASED);
    EXPECT_TRUE(is_pressed());

    finger(SDL_FINGERUP, 1, on_icon);
    EXPECT_FALSE(is_pressed());
}

TEST_F(InputTest, LeavingTheWindowLetsGo) {
    mouse(SDL_MOUSEBUTTONDOWN, SDL_PRESSED);
    ASSERT_TRUE(is_pressed());
    input.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_LEAVE}});
    EXPECT_FALSE(is_pressed());
}

}  // namespace
}  // namespace woodshed::desktop
