#pragma once

#include "authoring/sheets/sheet_clip.h"

namespace woodshed::authoring {

/// What `lesson_list` needs engraved. A short list has tall cards, each with its sheet's opening
/// bars; a longer one needs nothing.
std::vector<EngravingRequest> previews_of(std::span<const Item> items);

/// The root of a lesson's movie, from the engravings of `previews_of`.
Timeline lesson_list(std::span<const Item> items, std::span<const Drawing> previews);

}  // namespace woodshed::authoring
