#include "hosts/desktop/system_browser.h"

#include <array>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace woodshed::desktop {
namespace {

bool has_scheme(const std::string& address) {
    const std::size_t end = address.find_first_of(":/?#");
    return end != std::string::npos && address[end] == ':' &&
           std::isalpha(static_cast<unsigned char>(address.front())) != 0;
}

/// The opener may last as long as the browser does. It gets a session of its own, so that
/// interrupting the app does not close the browser.
void run_opener(std::string target) {
    std::string opener = "xdg-open";
    const std::array<char*, 3> arguments{opener.data(), target.data(), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    if (pid_t child = 0; posix_spawnp(&child, opener.c_str(), nullptr, &attributes,
                                      arguments.data(), environ) == 0) {
        waitpid(child, nullptr, 0);
    }
    posix_spawnattr_destroy(&attributes);
}

}  // namespace

void SystemBrowser::open_in_new_window(const std::string& address) {
    std::thread(run_opener, has_scheme(address) ? address : (m_pages / address).string()).detach();
}

}  // namespace woodshed::desktop
