#pragma once

#include <filesystem>
#include <memory>

#include "authoring/score/score.h"
#include "platform/movie/movie.h"

namespace woodshed::authoring {

/// What goes around the music of a page.
enum class Framing {
    full,  ///< A bar of count-in, a repeat if the music is short and there is room, a ring-out.
    bare,  ///< The music once, and a second to ring out.
};

/// How long the recording of a page is. Music that does not fit `room` is a SourceError.
Seconds page_length(const Score& score, Seconds room, Framing framing = Framing::full);

/// How long the recording of an ending is: that of a bare page.
Seconds ending_length(const Score& score);

class SoundFont;
struct Take;

/// Records scores, guitar and band, as mono MP3 files. A `file` is given with its extension.
class Studio {
public:
    /// Recordings are kept in `cache`, and made anew only if they would come out differently.
    explicit Studio(std::filesystem::path cache);
    ~Studio();

    /// Gives the recording's length, which is `page_length`.
    Seconds record_page(const Score& score, Seconds room, const std::filesystem::path& file,
                        Framing framing = Framing::full);

    /// A pickup from the drums that lasts `lead_in`, then the score over and over. The loop that is
    /// given lasts as long as the score, and has no seam.
    Loop record_loop(const Score& score, Seconds lead_in, const std::filesystem::path& file);

    /// A last bar or two, without count-in. Gives the recording's length, which is `ending_length`.
    Seconds record_ending(const Score& score, const std::filesystem::path& file);

private:
    void record(const Take& take, const std::filesystem::path& file);

    std::filesystem::path m_cache;
    std::unique_ptr<SoundFont> m_font;
};

}  // namespace woodshed::authoring
