/*
 * Compiles one lesson movie: reads its items, has their music engraved, records their pages and
 * saves the result. The list shows the items of the movie's own source, while the library also
 * gets a clip for an unlisted item, read from the movie that lists it. Everything to engrave goes
 * out in one batch, and the results are cut up again by position, so requests and clips have to
 * follow the same order.
 */
#include "authoring/sheets/lesson_movie.h"

#include <algorithm>

#include "authoring/score/reading.h"
#include "authoring/sheets/audio_button.h"
#include "authoring/sheets/audio_choice.h"
#include "authoring/sheets/lesson_list.h"
#include "authoring/sound/recordings.h"

namespace woodshed::authoring {
namespace {

using course::LessonMovie;

std::vector<Item> read_items(const LessonMovie& movie, const Folders& folders) {
    const Source source = Source::load(folders.source(movie.path));
    source["sheets"].list(movie.item_count);  // Refuses any other number of sheets.
    std::vector<Item> items;
    for (Sheet& sheet : read_sheets(source)) {
        const int index = static_cast<int>(items.size());
        items.push_back({course::first_item(movie) + index,
                         fmt::format("{}.{}", movie.number, index + 1), std::move(sheet)});
    }
    return items;
}

/// From the source of the movie that lists it.
Item read_item(int item, const Folders& folders) {
    // The first movie that ends beyond the item counts as its owner, which holds only while the
    // table runs in rising item order. The item has to lie before the end of some movie, as the
    // result is dereferenced unchecked.
    const LessonMovie& owner = *std::ranges::find_if(course::lesson_movies, [&](const auto& movie) {
        return item < course::first_item(movie) + movie.item_count;
    });
    return read_items(owner, folders).at(item - course::first_item(owner));
}

/// Makes the audio buttons of one movie, and their recordings.
class Recorder {
public:
    Recorder(const LessonMovie& movie, const Folders& folders)
        : m_movie{movie}, m_folders{folders}, m_studio{folders.cache} {}

    Timeline button(const Item& item, int page) {
        const Score& score = item.sheet.pages.at(page).score;
        const course::AudioClass& audio_class = audio_class_for(m_movie, item.item, page, score);
        const Seconds room = capacity(audio_class, course::lesson_frame_rate);
        // The name rests on the item and page alone, so movies that share an item refer to the
        // same recording.
        const std::string name = fmt::format("recordings/item{}-{}", item.item, page + 1);
        // An empty optional differs from every number, so a movie without an unlisted item records
        // each page asked for.
        if (item.item != m_movie.unlisted_item) {  // That is recorded by the movie that lists it.
            m_studio.record_page(score, room, recording_file(m_folders, name));
        }
        return audio_button(audio_class, course::lesson_frame_rate, name, page_length(score, room));
    }

private:
    const LessonMovie& m_movie;
    const Folders& m_folders;
    Studio m_studio;
};

}  // namespace

void compile_lesson(const LessonMovie& movie, const Folders& folders) {
    const std::vector<Item> listed = read_items(movie, folders);
    std::vector<Item> held = listed;
    if (movie.unlisted_item) {
        held.push_back(read_item(*movie.unlisted_item, folders));
    }

    std::vector<EngravingRequest> requests = previews_of(listed);
    // Taken before the sheets' views are appended, since it marks where the previews end. It is 0
    // for a long list.
    const std::size_t preview_count = requests.size();
    for (const Item& item : held) {
        std::ranges::move(views_of(item.sheet), std::back_inserter(requests));
    }
    const std::vector<Drawing> engravings = engrave(requests, folders);

    MovieDraft draft{course::lesson_frame_rate,
                     lesson_list(listed, std::span{engravings}.first(preview_count))};
    Recorder recorder(movie, folders);
    auto views = std::span{engravings}.subspan(preview_count);
    for (const Item& item : held) {
        // Pages are asked for by fixed index, so a sheet needs at least two; pages.at throws if
        // one is missing.
        draft.library.push_back(sheet_clip(item, views.first<views_per_sheet>(),
                                           {recorder.button(item, 0), recorder.button(item, 1)}));
        views = views.subspan(views_per_sheet);
    }
    save(draft, folders.output, movie.path);
}

}  // namespace woodshed::authoring
