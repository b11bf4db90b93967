#pragma once

#include <unordered_map>

#include <emscripten/val.h>

#include "platform/host.h"

namespace woodshed::web {

using emscripten::val;

/// Files, sound and links, passed on to the services that page/main.js provides.
class PageServices : public Files, public Audio, public Browser {
public:
    using StageClock = std::function<Seconds()>;

    PageServices(val page, StageClock now) : m_page(std::move(page)), m_now(std::move(now)) {}

    void fetch(const std::string& file, Answer answer) override;
    std::unique_ptr<Recording> open(const std::string& file) override;
    void open_in_new_window(const std::string& address) override;

    /// The page's answer to a fetch: an `ArrayBuffer`, or null.
    void deliver(int ticket, const val& contents);

private:
    val m_page;
    StageClock m_now;
    std::unordered_map<int, Answer> m_awaited;  ///< By ticket.
    int m_last_ticket = 0;
};

}  // namespace woodshed::web
