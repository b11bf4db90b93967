#pragma once

#include <string_view>

#include "authoring/graphics/timeline.h"
#include "authoring/screens/examples.h"
#include "authoring/source/source.h"

// The layout of each screen, from its words.

namespace woodshed::authoring {

Timeline start_screen(const Source& words);
Timeline language_menu(const Source& words);
Timeline course_menu(const Source& words, std::string_view language_code, const Examples& examples);
Timeline consent_form(const Source& words);
Timeline house_ad(const Source& words);

}  // namespace woodshed::authoring
