#pragma once

#include "authoring/source/files.h"

namespace woodshed::authoring {

/// Writes the start screen, its privacy page and the language menu.
void compile_start(const Folders& folders);

/// Writes every language's course menu, consent form and house advertisement.
void compile_menus(const Folders& folders);

}  // namespace woodshed::authoring
