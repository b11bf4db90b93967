#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include <sys/types.h>

namespace woodshed::bench {

/// One of the programs that lie beside this one, running for as long as the object lasts.
class Process {
public:
    explicit Process(const std::string& program);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// How often any of its living threads has been given a processor.
    long wake_ups() const;
    double peak_mebibytes() const;

private:
    std::filesystem::path folder() const { return "/proc/" + std::to_string(m_id); }

    pid_t m_id = 0;
};

/// Gives how long it took for `has_happened` to hold. Throws if it never does.
std::chrono::duration<double, std::milli> await(const std::string& what,
                                                const std::function<bool()>& has_happened);

}  // namespace woodshed::bench
