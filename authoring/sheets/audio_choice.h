#pragma once

#include "authoring/score/score.h"
#include "course/lessons/lesson_table.h"

namespace woodshed::authoring {

/// The class of audio button for a page, counted from 0, of an item that `movie` holds.
///
/// A class named after the item stands on its first page. Any other page takes the shortest class,
/// of this movie or an earlier one, that has room for its whole recording. Music that no class
/// holds is a `SourceError`.
const course::AudioClass& audio_class_for(const course::LessonMovie& movie, int item, int page,
                                          const Score& score);

}  // namespace woodshed::authoring
