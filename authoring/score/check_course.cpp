/*
 * Reads the lesson files one after another, gathers their faults in one list, and compares each
 * page with those read before it. A page is reduced to a string of its feel, bar lines, note
 * lengths and pitch distances from its first pitched note, so a transposed copy gives the same
 * string. The map of these strings is shared by all files, so the reading order decides which page
 * counts as the original and which as the repeat.
 */
#include "authoring/score/check_course.h"

#include <map>
#include <set>

#include "authoring/score/reading.h"
#include "course/lessons/lesson_table.h"

namespace woodshed::authoring {
namespace {

/// What is left of a page without its key, tempo, chords and fingering.
using Likeness = std::string;

int quarter_tones(const Note& note) {
    // Doubled to count in quarter tones, to which the bend's enumerator value is added as it
    // stands.
    return 2 * note.pitch() + static_cast<int>(note.bend);
}

/// `origin` is the first pitch of the page, once there has been one.
Likeness likeness_of(const Event& event, std::optional<int>& origin) {
    // The space keeps the length apart from the figures of the event before. Two picked notes a
    // fifth apart that open a page add `:0:14`.
    Likeness likeness = fmt::format(" {}", event.length());
    for (const Note& note : event.notes) {
        if (note.dead) {
            likeness += 'x';
        } else {
            // Set once and kept for the rest of the page. A dead note has no pitch to offer and
            // leaves it unset.
            origin = origin.value_or(quarter_tones(note));
            likeness += fmt::format("{}{}", note.attack == Attack::tied ? '_' : ':',
                                    quarter_tones(note) - *origin);
        }
    }
    return likeness;
}

/// The feel counts, since swung eighths are another rhythm than straight ones.
Likeness likeness_of(const Score& score) {
    Likeness likeness = std::to_string(static_cast<int>(score.feel));
    std::optional<int> origin;
    for (const Bar& bar : score.bars) {
        likeness += '|';
        for (const Event& event : bar.events) {
            likeness += likeness_of(event, origin);
        }
    }
    return likeness;
}

void check_repeat(const Score& score, std::map<Likeness, Location>& seen, Faults& faults) {
    if (score.bars.empty()) {
        return;  // It has been refused already.
    }
    // An entry already there is left alone, so a third copy is also reported against the first
    // page.
    const auto [first, is_new] = seen.emplace(likeness_of(score), score.location);
    if (!is_new) {
        faults.add({score.location, "this page has the same intervals and rhythm as {}:{}",
                    first->second.file, first->second.line});
    }
}

std::vector<Sheet> read_lesson(const std::filesystem::path& file, Faults& faults) {
    // The file name without its extension must match the table: `x.yaml` is looked up as `swfs/x`.
    const auto* movie = course::find_lesson("swfs/" + file.stem().string());
    if (movie == nullptr) {
        throw SourceError({file.string(), 1}, "the course has no lesson of this name");
    }
    const Source source = Source::load(file);
    std::vector<Sheet> sheets = read_sheets(source, faults);
    if (std::ssize(sheets) != movie->item_count) {
        faults.add({source.location(), "the course gives this lesson {} sheets, but it has {}",
                    movie->item_count, sheets.size()});
    }
    return sheets;
}

/// In the order of their names, which is that of the course.
std::set<std::filesystem::path> lesson_files(const std::filesystem::path& folder) {
    // The directory is walked in no particular order; the set sorts the paths, which keeps reports
    // the same from run to run.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml") {
            files.insert(entry.path());
        }
    }
    return files;
}

}  // namespace

Faults find_faults(const std::filesystem::path& sources) {
    Faults faults;
    std::map<Likeness, Location> seen;
    for (const auto& file : lesson_files(sources / "swfs")) {
        // One attempt for each file, so a refusal that escapes ends only that file. Its pages
        // compared so far stay in `seen`.
        faults.attempt([&] {
            for (const Sheet& sheet : read_lesson(file, faults)) {
                for (const Page& page : sheet.pages) {
                    check_repeat(page.score, seen, faults);
                }
            }
        });
    }
    return faults;
}

}  // namespace woodshed::authoring
