/*
 * Runs a neighbouring program as a child process and reads its costs from the text files under
 * /proc while it lives. The constructor starts the child, and the destructor kills and reaps it.
 * await() polls a condition and turns a wait of more than 30 s into an exception.
 */
#include "bench/process.h"

#include <array>
#include <csignal>
#include <fstream>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace woodshed::bench {
namespace {

using namespace std::chrono_literals;

/// The number that follows `name` in the status file of a process or thread.
long figure(const std::filesystem::path& folder, std::string_view name) {
    std::ifstream status(folder / "status");
    for (std::string word; status >> word && word != name;) {
    }
    // Stays 0 if the file or the name is missing.
    long value = 0;
    status >> value;
    return value;
}

}  // namespace

Process::Process(const std::string& program) {
    std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    const std::array<char*, 2> arguments{path.data(), nullptr};
    if (posix_spawn(&m_id, path.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + path);
    }
}

Process::~Process() {
    // Not reached if the constructor has thrown, so m_id is a real child here; an id of 0 would
    // kill this program's own process group.
    kill(m_id, SIGKILL);
    waitpid(m_id, nullptr, 0);
}

long Process::wake_ups() const {
    long count = 0;
    for (const auto& thread : std::filesystem::directory_iterator(folder() / "task")) {
        count += figure(thread, "voluntary_ctxt_switches:");
        count += figure(thread, "nonvoluntary_ctxt_switches:");
    }
    return count;
}

double Process::peak_mebibytes() const {
    // The kernel gives kibibytes: 51200 becomes 50.
    return static_cast<double>(figure(folder(), "VmHWM:")) / 1024;
}

std::chrono::duration<double, std::milli> await(const std::string& what,
                                                const std::function<bool()>& has_happened) {
    const auto start = std::chrono::steady_clock::now();
    while (!has_happened()) {
        if (std::chrono::steady_clock::now() - start > 30s) {
            throw std::runtime_error("waited in vain for " + what);
        }
        std::this_thread::sleep_for(200us);
    }
    return std::chrono::steady_clock::now() - start;
}

}  // namespace woodshed::bench
