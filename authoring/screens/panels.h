#pragma once

#include "authoring/graphics/timeline.h"
#include "authoring/screens/examples.h"
#include "authoring/source/source.h"

// The panels of a course menu. Closed, each is a tab of the bottom bar; open, it covers the stage.

namespace woodshed::authoring {

/// How a sheet works, an example of one, the twelve-bar form and the common keys.
Timeline basics_panel(const Source& words, const Examples& examples);

/// The path through the course, and how to read tablature, signs and diagrams.
Timeline course_panel(const Source& words, const Examples& examples);

Timeline practice_panel(const Source& words);
Timeline more_apps_panel(const Source& words);

/// The second information screen, which is a frame of the menu itself.
void add_tools_screen(Timeline& menu, const Source& words);

}  // namespace woodshed::authoring
