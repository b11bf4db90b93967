#pragma once

#include <filesystem>

#include "platform/host.h"

namespace woodshed::desktop {

/// Hands addresses to the user's browser, and does not wait for it. Without one, nothing happens.
class SystemBrowser : public Browser {
public:
    /// An address without a scheme names a page in the folder `pages`.
    explicit SystemBrowser(std::filesystem::path pages) : m_pages(std::move(pages)) {}

    void open_in_new_window(const std::string& address) override;

private:
    std::filesystem::path m_pages;
};

}  // namespace woodshed::desktop
