#pragma once

#include "authoring/score/cursor.h"
#include "authoring/score/score.h"

namespace woodshed::authoring {

/// Reads the bars of a piece in order, and remembers what one hands on to the next.
class BarReader {
public:
    explicit BarReader(Ticks bar_length) : m_bar_length(bar_length) {}

    /// None if the line holds only a comment.
    std::optional<Bar> read(const Words& line);

private:
    /// How far the bar in hand has come.
    struct Progress {
        Bar bar;
        Ticks filled = 0;
        std::optional<Ticks> written;
        std::optional<Ticks> triplet_start;
        int triplet_count = 0;
    };

    void read_events(std::string_view text);
    void read_word(Cursor cursor);
    void open_triplet(const Cursor& cursor);
    void close_triplet(const Cursor& cursor);
    void read_event(Cursor& cursor);
    std::vector<Note> read_sound(Cursor& cursor);
    void check_filled() const;

    Ticks m_bar_length;
    Progress m_progress;
    Sustain m_sustain = Sustain::plain;
    std::vector<Note> m_sounding;  ///< What a tie, slur or slide goes on from.
    std::vector<Note> m_struck;    ///< What `*` and `X` strike again.
};

}  // namespace woodshed::authoring
