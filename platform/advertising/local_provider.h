#pragma once

#include "platform/advertising/advertising.h"

namespace woodshed {

class Stage;

/// Advertising that never leaves the device: our own consent form and our own house ad, both of
/// them movies. It remembers the learner's answer for as long as it lives, and no longer.
class LocalProvider : public AdvertisingProvider {
public:
    enum class Answer { none, awaited, agreed, declined };

    /// What the services of all course menus share.
    struct Memory {
        Answer answer = Answer::none;
        bool initialised = false;
    };

    explicit LocalProvider(Stage& stage) : m_stage(stage) {}

    Advertising connect(std::string_view language_code) override;

private:
    Stage& m_stage;
    Memory m_memory;
};

}  // namespace woodshed
