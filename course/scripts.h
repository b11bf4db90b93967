#pragma once

#include "platform/advertising/advertising.h"
#include "platform/clip.h"

namespace woodshed::course {

/// What scripts need besides the stage.
struct Services {
    AdvertisingProvider& advertising;
    Listener trace;
};

/// The script of a clip class, or null if it has none. Class names are each movie's own:
/// `mc_guit_109` is a sheet in lesson 12, and a small panel in a course menu.
std::unique_ptr<Clip> script_for(std::string_view movie_path, std::string_view class_name,
                                 const Services& services);

}  // namespace woodshed::course
