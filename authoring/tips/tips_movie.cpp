/*
 * Builds the movie of a tips module in every language from one reading of its music. compile_tips
 * makes a demonstration of each tip, has them all engraved and recorded, and turns them into
 * wordless clips; these are made once, and each language then adds its words and its list and is
 * saved on its own. Clips and demonstrations must stay in the same order, since they are matched
 * by index.
 */
#include "authoring/tips/tips_movie.h"

#include <algorithm>

#include "authoring/sheets/audio_button.h"
#include "authoring/sound/recordings.h"
#include "authoring/tips/tip_clip.h"
#include "authoring/tips/tips_list.h"
#include "course/start/start_tables.h"

namespace woodshed::authoring {
namespace {

using course::Tip;

std::string tips_music(int module) {
    return fmt::format("mods/{}mod", module);
}

std::vector<TipPiece> read_music(int module, const Folders& folders, Faults& faults) {
    return read_tip_pieces(Source::load(folders.source(tips_music(module))), faults);
}

void engrave_all(std::span<Demonstration> demonstrations, const Folders& folders) {
    std::vector<EngravingRequest> requests;
    for (Demonstration& shown : demonstrations) {
        const auto own = tablature_of(shown);
        // This size tells the second pass how many drawings to take back, since all requests go
        // out in one batch. With 3 and 5 parts, the first demonstration gets drawings 0 to 2 and
        // the second 3 to 7.
        shown.tablature.resize(own.size());
        requests.insert(requests.end(), own.begin(), own.end());
    }
    std::vector<Drawing> engravings = engrave(requests, folders);
    auto next = engravings.begin();
    for (Demonstration& shown : demonstrations) {
        for (Drawing& part : shown.tablature) {
            part = std::move(*next++);
        }
    }
}

void record_all(std::span<Demonstration> demonstrations, int module, const Folders& folders) {
    namespace frame = course::tip_frame;
    constexpr Seconds lead_in{(frame::first_section - frame::lead_in) / course::tips_frame_rate};
    Studio studio(folders.cache);
    for (auto& [tip, piece, tablature, loop, tail] : demonstrations) {
        const auto name = fmt::format("recordings/tips{}-{}-{}", module, tip.number,
                                      tip.pace == Tip::Pace::slow ? "slow" : "fast");
        loop = {name, {frame::lead_in, tip.loop_frame - 1}};
        loop.loop =
            studio.record_loop(piece.loop, lead_in, recording_file(folders, loop.recording));
        tail.recording = name + "-ending";
        const Seconds length =
            studio.record_ending(piece.ending, recording_file(folders, tail.recording));
        // The last frame is included, so the tail has one frame more than in_frames gives and
        // rounding down cannot cut the sound: 10.4 frames of it round to 10, and the tail takes
        // 11.
        tail.frames = {tip.tail_frame, tip.tail_frame + in_frames(length)};
    }
}

}  // namespace

std::optional<int> find_tips_module(std::string_view path) {
    for (int module = 1; module <= course::tips_module_count; ++module) {
        if (tips_music(module) == path) {
            return module;
        }
    }
    return std::nullopt;
}

void check_tips(const Folders& folders, Faults& faults) {
    for (int module = 1; module <= course::tips_module_count; ++module) {
        faults.attempt([&] { read_music(module, folders, faults); });
    }
}

void compile_tips(int module, const Folders& folders) {
    Faults faults;
    const auto pieces = read_music(module, folders, faults);
    // Refused pieces are missing from the vector, so looking them up by number below is right only
    // when there were none.
    faults.throw_if_any();

    std::vector<Demonstration> demonstrations;
    demonstrations.reserve(course::tips.size());
    for (const Tip& tip : course::tips) {
        // The rest of the demonstration stays empty until engrave_all and record_all fill it, and
        // tip_clip needs both.
        demonstrations.push_back({tip, at_pace(pieces.at(tip.number - 1), tip.pace)});
    }
    engrave_all(demonstrations, folders);
    record_all(demonstrations, module, folders);

    std::vector<Timeline> clips;
    std::ranges::transform(demonstrations, std::back_inserter(clips), tip_clip);
    for (const course::Language& language : course::languages) {
        const std::string path = course::tips_movie(module, language.code);
        const TipWords words = read_tip_words(Source::load(folders.source(path)));
        MovieDraft draft{course::tips_frame_rate, tips_list(demonstrations, words)};
        for (std::size_t index = 0; index < clips.size(); ++index) {
            draft.library.push_back(with_words(clips[index], demonstrations[index], words));
        }
        save(draft, folders.output, path);
    }
}

}  // namespace woodshed::authoring
