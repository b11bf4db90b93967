#pragma once

#include <optional>

#include "authoring/source/files.h"

namespace woodshed::authoring {

/// Where the music of a tips module lies, such as "mods/1mod". It is the name of its job, too.
std::string tips_music(int module);

/// The module whose music lies at `path`.
std::optional<int> find_tips_module(std::string_view path);

/// Builds a module's movie in every language, and the recordings that they share.
void compile_tips(int module, const Folders& folders);

}  // namespace woodshed::authoring
