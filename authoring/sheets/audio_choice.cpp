/*
 * Picks the class of audio button for a page by narrowing the table to the classes allowed and
 * then taking the shortest that has room for the music.
 */
#include "authoring/sheets/audio_choice.h"

#include <algorithm>

#include "authoring/sheets/audio_button.h"
#include "authoring/sound/recordings.h"

namespace woodshed::authoring {
namespace {

using course::AudioClass;

Seconds room_of(const AudioClass& audio_class) {
    return capacity(audio_class, course::lesson_frame_rate);
}

/// The classes that may stand on a page, shortest first.
std::vector<const AudioClass*> candidates(const course::LessonMovie& movie, int item, int page) {
    const int last_listed = course::first_item(movie) + movie.item_count - 1;
    const int last_held = movie.unlisted_item.value_or(last_listed);
    std::vector<const AudioClass*> classes;
    for (const AudioClass& audio_class : course::lesson_audio_classes) {
        // A match drops whatever was gathered so far, so the named class is the sole candidate and
        // its room alone limits the page.
        if (audio_class.item == item && page == 0) {
            return {&audio_class};
        }
        if (audio_class.item <= last_held) {
            classes.push_back(&audio_class);
        }
    }
    std::ranges::stable_sort(classes, {}, &AudioClass::last_frame);
    return classes;
}

}  // namespace

const AudioClass& audio_class_for(const course::LessonMovie& movie, int item, int page,
                                  const Score& score) {
    const auto classes = candidates(movie, item, page);
    // The longest candidate sets the limit. The search below is dereferenced unchecked and relies
    // on a length within that room; with rooms of 10, 20 and 40 seconds, a length of 15 picks the
    // 20.
    const Seconds length = page_length(score, room_of(*classes.back()));
    return **std::ranges::find_if(
        classes, [&](const AudioClass* audio_class) { return length <= room_of(*audio_class); });
}

}  // namespace woodshed::authoring
