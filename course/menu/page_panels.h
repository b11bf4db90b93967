#pragma once

#include <memory>
#include <string_view>

#include "platform/clip.h"

namespace woodshed::course {

/// The script of a panel that only turns its own pages and opens links; null for any other class.
std::unique_ptr<Clip> page_panel(std::string_view class_name);

}  // namespace woodshed::course
