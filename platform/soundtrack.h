#pragma once

#include <vector>

#include "platform/host.h"

namespace woodshed {

/// Keeps one clip's recordings in step with its frames.
class Soundtrack {
public:
    Soundtrack() = default;
    Soundtrack(const std::vector<Cue>& cues, Seconds frame_time, Audio& audio);

    /// The clip was sent somewhere, so its recording must start afresh from there.
    void jump();

    /// Silent until the next jump.
    void silence();

    /// Brings the sound into line with where the clip has come to by the end of a turn: the frame
    /// that it is playing, or none. Frames that it only passed through are never heard, which is
    /// why a clip's own loop makes no seam.
    void follow(std::optional<Frame> playing);

private:
    struct Track {
        const Cue* cue;
        std::unique_ptr<Recording> recording;
    };

    const Track* track_on(Frame frame) const;
    void stop();

    std::vector<Track> m_tracks;
    Seconds m_frame_time{};
    const Track* m_sounding = nullptr;
    bool m_silenced = false;
};

}  // namespace woodshed
