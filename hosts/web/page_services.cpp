/*
 * Passes requests for files, sounds and links to an object of the page, and brings its answers
 * back. A fetch leaves its callback under a new ticket, and `deliver` later finds it by the same
 * number.
 */
#include "hosts/web/page_services.h"

namespace woodshed::web {
namespace {

val object_of(const Loop& loop) {
    val object = val::object();
    object.set("start", loop.start.count());
    object.set("end", loop.end.count());
    return object;
}

/// Holds a recording of page/recording.js.
class PageRecording : public Recording {
public:
    PageRecording(val recording, PageServices::StageClock now)
        : m_recording(std::move(recording)), m_now(std::move(now)) {}
    ~PageRecording() override { m_recording.call<void>("close"); }

    void play(Seconds from, std::optional<Loop> loop) override {
        // The page is told when the recording's very beginning would have sounded: playing from 2
        // s when the clock shows 10 s gives 8.
        const Seconds beginning = m_now() - from;
        m_recording.call<void>("play", beginning.count(), loop ? object_of(*loop) : val::null());
    }

    void stop() override { m_recording.call<void>("stop"); }

private:
    val m_recording;
    PageServices::StageClock m_now;
};

Bytes bytes_of(const val& buffer) {
    Bytes bytes(buffer["byteLength"].as<std::size_t>());
    // The view lies over the vector's own memory, so `set` copies straight into it.
    val{emscripten::typed_memory_view(bytes.size(), bytes.data())}.call<void>(
        "set", val::global("Uint8Array").new_(buffer));
    return bytes;
}

}  // namespace

void PageServices::fetch(const std::string& file, Answer answer) {
    // Stored before the page is called, so that even an answer given during the call finds it.
    m_awaited.emplace(++m_last_ticket, std::move(answer));
    m_page.call<void>("fetch", file, m_last_ticket);
}

std::unique_ptr<Recording> PageServices::open(const std::string& file) {
    return std::make_unique<PageRecording>(m_page.call<val>("openRecording", file), m_now);
}

void PageServices::open_in_new_window(const std::string& address) {
    m_page.call<void>("openTab", address);
}

void PageServices::deliver(int ticket, const val& contents) {
    // Taken out before it runs, so the callback may fetch again. A ticket is good for one
    // delivery.
    const auto awaited = m_awaited.extract(ticket);
    awaited.mapped()(contents.isNull() ? std::nullopt : std::optional{bytes_of(contents)});
}

}  // namespace woodshed::web
