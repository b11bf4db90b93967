/*
 * Runs the timeline of a movie's symbol. Both passing time and go-tos end in `show`, which creates
 * the children that a frame lacks, poses them and then runs the script. That script may itself go
 * to another frame, so `show` can be entered again before it returns. The soundtrack hears of the
 * frame at the end of the turn, once such moves are over.
 */
#include "platform/clip.h"

#include "platform/scroll_pane.h"
#include "platform/stage.h"

namespace woodshed {
namespace {

/// Lets a frame fall due although the steps that led up to it were rounded.
constexpr Seconds rounding{1e-9};

}  // namespace

void Clip::open(std::shared_ptr<const LoadedMovie> movie, std::unique_ptr<Clip> root,
                Instance& parent) {
    Clip& clip = parent.add_child(std::move(root));
    // Found before the pointer is moved from. The clip's share in the movie then keeps the symbol
    // alive.
    const Symbol& symbol = movie->movie.root();
    clip.start(std::move(movie), symbol, clip);
}

void Clip::create_child(std::string_view class_name) {
    const auto& symbols = movie().symbols;
    const auto symbol = std::find_if(symbols.begin(), symbols.end(), [&](const Symbol& candidate) {
        return candidate.class_name == class_name;
    });
    if (symbol != symbols.end()) {
        add_child(stage().script_for(*m_source, *symbol)).start(m_source, *symbol, root());
    }
}

void Clip::stop_all_sounds() {
    stage().stop_all_sounds();
}

void Clip::open_in_browser(const std::string& address) {
    stage().host().browser.open_in_new_window(address);
}

bool Clip::is_raised() const {
    return m_symbol->raised_from && m_frame >= *m_symbol->raised_from;
}

std::optional<Seconds> Clip::time_to_change() const {
    if (m_motion == Motion::stopped || m_symbol->length == 1) {
        return std::nullopt;
    }
    return movie().frame_time() - m_time_on_frame;
}

void Clip::pass_time(Seconds elapsed) {
    m_time_on_frame += elapsed;
    // One call moves on by at most one frame and drops any time left over, so a step should not
    // exceed `time_to_change`.
    if (m_time_on_frame + rounding >= movie().frame_time()) {
        m_time_on_frame = {};
        m_playing_on = true;
        // Wraps after the last frame: with a length of 3, frame 2 leads to 3 and 3 to 1.
        show(m_frame % m_symbol->length + 1);
        m_playing_on = false;
    }
}

void Clip::end_turn() {
    m_soundtrack.follow(m_motion == Motion::playing ? std::optional{m_frame} : std::nullopt);
}

void Clip::start(std::shared_ptr<const LoadedMovie> source, const Symbol& symbol, Clip& root) {
    m_source = std::move(source);
    m_symbol = &symbol;
    m_root = &root;
    m_soundtrack = {symbol.cues, movie().frame_time(), stage().host().audio};
    show(1);
}

void Clip::go_to(Frame frame, Motion motion) {
    if (frame < 1 || frame > m_symbol->length) {
        return;
    }
    m_motion = motion;
    m_time_on_frame = {};
    // A go-to from the script of a frame reached by playing does not count as a jump in the sound.
    if (!m_playing_on) {
        m_soundtrack.jump();
    }
    if (frame != m_frame) {
        show(frame);
    }
}

void Clip::show(Frame frame) {
    m_frame = frame;
    for (const Placement& placement : m_symbol->placements) {
        // A child that is already there stays as it is, with its own timeline, for as long as its
        // placement lasts.
        if (placement.frames.contains(frame) && !find_child(placement)) {
            instantiate(placement);
        }
    }
    // The scripts of new children have just run and may have moved this clip, so the pose follows
    // `m_frame`.
    pose_children(m_frame);
    enter(frame);
}

void Clip::instantiate(const Placement& placement) {
    if (!placement.symbol) {
        place_child(std::make_unique<Instance>(), placement, movie());
        return;
    }
    const Symbol& symbol = movie().symbols[*placement.symbol];
    auto script = stage().script_for(*m_source, symbol);
    Clip& clip = *script;
    // In a viewport the pane takes the placement, and the clip becomes the pane's child.
    if (placement.viewport) {
        place_child(std::make_unique<ScrollPane>(*placement.viewport), placement, movie());
        find_child(placement)->add_child(std::move(script));
    } else {
        place_child(std::move(script), placement, movie());
    }
    // Started only once it is in place, because this runs the script of its first frame.
    clip.start(m_source, symbol, root());
}

}  // namespace woodshed
