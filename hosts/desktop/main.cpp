/*
 * Puts the desktop program together, runs it until the window closes, and turns a standard
 * exception into a message and exit status 1.
 */
#include <iostream>

#include "course/app.h"
#include "hosts/desktop/event_loop.h"
#include "hosts/desktop/folder_files.h"
#include "hosts/desktop/system_browser.h"

namespace woodshed::desktop {
namespace {

void run(const std::filesystem::path& assets) {
    FolderFiles files(assets);
    Mixer mixer(assets);
    SystemBrowser browser(assets);
    course::App app({files, mixer, browser});

    // Files answer at once, so an unreadable start movie shows here, before a window opens.
    app.stage().advance({});
    if (app.state() == Loader::State::failed) {
        throw std::runtime_error("no start movie can be read in " + assets.string());
    }

    Window window;
    // Declared after the mixer, so that its thread is joined before the mixer goes.
    Speaker speaker(mixer);
    EventLoop(app.stage(), window, speaker).run();
}

}  // namespace
}  // namespace woodshed::desktop

int main() try {
    woodshed::desktop::run(woodshed::desktop::assets_folder());
    return 0;
} catch (const std::exception& error) {
    std::cerr << "woodshed: " << error.what() << '\n';
    return 1;
}
