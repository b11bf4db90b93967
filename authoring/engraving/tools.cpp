/*
 * Runs an outside program to its end and turns a failure into an exception. run starts it through
 * spawn, waits in ends_well, and reads the log that the program left in its folder if it did not
 * succeed. The log has a fixed name, so two programs must not run in one folder at once.
 */
#include "authoring/engraving/tools.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "authoring/source/files.h"

namespace woodshed::authoring {
namespace {

constexpr const char* log_name = "tool.log";

/// Starts the command in `folder` with its output in the log there. Gives an error number, or 0.
int spawn(pid_t& child, std::vector<std::string>& command, const std::filesystem::path& folder) {
    // The words point into the strings of `command`, which must stay unchanged until the spawn
    // returns. The closing null marks the end of the list.
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command) {
        words.push_back(word.data());
    }
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order: the folder comes first because the log's name is relative,
    // and errors are joined to the output once that leads to the log. Opening it clears what an
    // earlier run wrote.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log_name,
                                     O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&child, words.front(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

bool ends_well(pid_t child) {
    int status = 0;
    // An end by a signal counts as a failure, as does a wait that gives no status.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void run(const Tool& tool, std::vector<std::string> arguments,
         const std::filesystem::path& folder) {
    // By convention the first argument is the program's own name.
    arguments.emplace(arguments.begin(), tool.program);
    pid_t child = 0;
    const int error = spawn(child, arguments, folder);
    if (error == ENOENT) {
        throw std::runtime_error(
            fmt::format("{} is missing: install the package {}", tool.program, tool.package));
    }
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), std::string{tool.program});
    }
    if (!ends_well(child)) {
        throw std::runtime_error(
            fmt::format("{} failed:\n{}", tool.program, read_file(folder / log_name)));
    }
}

}  // namespace woodshed::authoring
