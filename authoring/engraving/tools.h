#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace woodshed::authoring {

/// A program on the search path, and the Debian package that brings it.
struct Tool {
    std::string_view program;
    std::string_view package;
};

/// Runs `tool` in `folder`, without a shell. Throws if it is missing, naming its package, or if it
/// fails, with all that it printed.
void run(const Tool& tool, std::vector<std::string> arguments, const std::filesystem::path& folder);

}  // namespace woodshed::authoring
