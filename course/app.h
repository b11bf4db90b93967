#pragma once

#include "platform/advertising/advertising.h"
#include "platform/loader.h"
#include "platform/stage.h"

namespace woodshed::course {

/// The course on a stage: all that a host needs to know of it.
class App {
public:
    struct Options {
        std::unique_ptr<AdvertisingProvider> advertising;  ///< The local provider, if null.
        Listener trace = [](std::string_view) {};          ///< Hears the diagnostic texts.
    };

    /// Starts loading the start movie, which shows once the stage has been advanced.
    explicit App(Host host) : App(std::move(host), Options{}) {}
    App(Host host, Options options);

    Stage& stage() { return m_stage; }

    /// How the start movie has fared. If it has failed, there is no app, and the host must say so.
    Loader::State state() const { return m_start->state(); }

private:
    Options m_options;
    Stage m_stage;
    Loader* m_start;
};

}  // namespace woodshed::course
