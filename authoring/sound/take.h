#pragma once

#include <string>

#include "authoring/sound/arrangement.h"
#include "authoring/sound/synthesiser.h"

namespace woodshed::authoring {

/// Everything that goes into one recording.
struct Take {
    /// An arrangement that is played once, and heard from each of its entries.
    struct Layer {
        Arrangement arrangement;
        std::vector<std::size_t> entries{0};  ///< In samples.
    };

    std::vector<Layer> layers;
    Seconds length{};
};

/// The finished sound.
Samples produce(const Take& take, SoundFont& font);

/// A name that changes with the take, and with the code and libraries that make its sound.
std::string fingerprint_of(const Take& take);

}  // namespace woodshed::authoring
