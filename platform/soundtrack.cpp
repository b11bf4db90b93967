/*
 * Sounds at most one track, the one whose cue holds the frame being played. `follow` acts only
 * when the due track differs from `m_sounding`; `jump` and `silence` clear that, so a later
 * `follow` starts afresh or stays silent. The tracks point to the cues, which must outlive them.
 */
#include "platform/soundtrack.h"

#include <utility>

namespace woodshed {

Soundtrack::Soundtrack(const std::vector<Cue>& cues, Seconds frame_time, Audio& audio)
    : m_frame_time(frame_time) {
    for (const Cue& cue : cues) {
        m_tracks.push_back({&cue, audio.open(cue.recording + recording_extension)});
    }
}

void Soundtrack::jump() {
    stop();
    m_silenced = false;
}

void Soundtrack::silence() {
    stop();
    m_silenced = true;
}

void Soundtrack::follow(std::optional<Frame> playing) {
    const Track* due = playing && !m_silenced ? track_on(*playing) : nullptr;
    if (due == m_sounding) {
        return;
    }
    stop();
    if (due) {
        // Joins the recording partway: frame 30 of a cue that begins at 24, at 0.1 seconds a
        // frame, starts 0.6 seconds in.
        due->recording->play((*playing - due->cue->frames.first) * m_frame_time, due->cue->loop);
    }
    m_sounding = due;
}

const Soundtrack::Track* Soundtrack::track_on(Frame frame) const {
    // Where cues overlap, the earlier in the list wins.
    const auto found = std::find_if(m_tracks.begin(), m_tracks.end(), [frame](const Track& track) {
        return track.cue->frames.contains(frame);
    });
    return found == m_tracks.end() ? nullptr : &*found;
}

void Soundtrack::stop() {
    if (const Track* track = std::exchange(m_sounding, nullptr)) {
        track->recording->stop();
    }
}

}  // namespace woodshed
