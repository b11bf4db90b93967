#pragma once

#include <optional>

#include "authoring/score/faults.h"
#include "authoring/source/files.h"

namespace woodshed::authoring {

/// The module whose music lies at `path`, such as "mods/1mod".
std::optional<int> find_tips_module(std::string_view path);

/// Reads the music of every module, and notes what is wrong with it.
void check_tips(const Folders& folders, Faults& faults);

/// Builds a module's movie in every language, and the recordings that they share.
void compile_tips(int module, const Folders& folders);

}  // namespace woodshed::authoring
