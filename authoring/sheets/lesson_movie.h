#pragma once

#include "authoring/source/files.h"
#include "course/lessons/lesson_table.h"

namespace woodshed::authoring {

/// Builds the movie of a lesson or assignment, and its recordings.
void compile_lesson(const course::LessonMovie& movie, const Folders& folders);

}  // namespace woodshed::authoring
