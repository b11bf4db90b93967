/*
 * Builds the clip that plays one recording while a ring on its button fills up. The clip rests on
 * an idle frame, sounds from first_playing, and takes on the idle look again as soon as the
 * recording's own frames are over. The class fixes the clip's length, so a recording has to fit
 * its capacity before audio_button is called.
 */
#include "authoring/sheets/audio_button.h"

#include <cassert>
#include <cmath>
#include <numbers>

#include "authoring/graphics/widgets.h"

namespace woodshed::authoring {
namespace {

namespace audio_frame = course::audio_frame;

/// The ring has so few looks that all the buttons of a movie share them.
constexpr int progress_steps = 48;

constexpr double ring_radius = audio_button_size / 2 - 2;
constexpr double ring_thickness = 4;

/// On a circle, `steps` clockwise from its top.
Point on_circle(double radius, int steps) {
    // Since y grows downwards, sine and negated cosine start at the top and run clockwise: step 12
    // of 48 is a quarter turn and gives (radius, 0).
    const double angle = 2 * std::numbers::pi * steps / progress_steps;
    return Point{std::sin(angle), -std::cos(angle)} * radius;
}

Drawing progress_ring(int steps) {
    Outline arc;
    arc.move_to(on_circle(ring_radius, 0));
    for (int step = 1; step <= steps; ++step) {
        arc.line_to(on_circle(ring_radius, step));
    }
    for (int step = steps; step >= 0; --step) {
        arc.line_to(on_circle(ring_radius - ring_thickness, step));
    }
    return {arc, palette::amber};
}

std::vector<Look> looks(Frame frames_sounding) {
    const Drawing idle = round_button("play_arrow", {}, audio_button_size);
    const Drawing playing = disc({}, audio_button_size / 2, palette::card) +
                            ring({}, ring_radius, ring_thickness, palette::steel) +
                            icon("replay", {}, 26, palette::amber);
    std::vector<Look> looks{{audio_frame::idle, idle}};
    for (int elapsed = 0, shown = 0; elapsed < frames_sounding; ++elapsed) {
        // Adds a look only when the ring grows. With 240 sounding frames that is every fifth one:
        // frame 0 gives 1, frame 5 gives 2 and frame 239 gives 1 + 47 = 48, a full ring. With no
        // frames the loop is not entered, so nothing is divided by zero.
        if (const int steps = 1 + elapsed * progress_steps / frames_sounding; steps != shown) {
            looks.push_back({audio_frame::first_playing + elapsed, playing + progress_ring(steps)});
            shown = steps;
        }
    }
    looks.push_back({audio_frame::first_playing + frames_sounding, idle});
    return looks;
}

}  // namespace

Seconds capacity(const course::AudioClass& audio_class, double frame_rate) {
    // The sound runs from first_playing to the frame before the last, which makes last_frame -
    // first_playing frames.
    return Seconds{(audio_class.last_frame - audio_frame::first_playing) / frame_rate};
}

std::filesystem::path recording_file(const Folders& folders, const std::string& recording) {
    return folders.output / (recording + recording_extension);
}

Timeline audio_button(const course::AudioClass& audio_class, double frame_rate,
                      const std::string& recording, Seconds length) {
    assert(length <= capacity(audio_class, frame_rate));
    const Frame last = audio_class.last_frame;
    Timeline clip(audio_class.name, last);
    clip.animate("btn_audio", looks(static_cast<Frame>(length.count() * frame_rate)), last);
    clip.sound({recording, {audio_frame::first_playing, last - 1}});
    return clip;
}

}  // namespace woodshed::authoring
