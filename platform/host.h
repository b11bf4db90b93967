#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/movie/movie_file.h"

// All that the player needs of the machine on which it runs.

namespace woodshed {

/// Works in stage units; scaling them to the screen is the host's business.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Confines what follows to `window`, in place of any window given before.
    virtual void clip_to(const Rect& window) = 0;
    virtual void fill(const Outline& outline, Point at, Colour colour) = 0;
};

/// One clip's hold on a recording, which falls silent when the hold is destroyed. A recording
/// that is missing or corrupt plays as silence.
class Recording {
public:
    virtual ~Recording() = default;

    virtual void play(Seconds from, std::optional<Loop> loop) = 0;
    virtual void stop() = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Returns at once. `file` is relative to the folder of the start movie.
    virtual std::unique_ptr<Recording> open(const std::string& file) = 0;
};

class Files {
public:
    using Answer = std::function<void(std::optional<Bytes>)>;

    virtual ~Files() = default;

    /// Answers once, now or later, with the contents of `file` or with nothing. `file` is
    /// relative to the folder of the start movie.
    virtual void fetch(const std::string& file, Answer answer) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;

    /// An address without a scheme names a page in the folder of the start movie.
    virtual void open_in_new_window(const std::string& address) = 0;
};

/// Hears diagnostic texts. In the app nobody listens; tools and tests do.
using Listener = std::function<void(std::string_view)>;

struct Host {
    Files& files;
    Audio& audio;
    Browser& browser;
    Listener report = [](std::string_view) {};  ///< Hears what the platform does unseen.
};

}  // namespace woodshed
