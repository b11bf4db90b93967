/*
 * Splits text into words, and steps through one piece of notation by trimming m_rest from the
 * front while m_text keeps the whole for messages. A test that fails, such as take, moves nothing,
 * so a caller can try one reading after another; a demand that fails throws.
 */
#include "authoring/score/cursor.h"

#include <algorithm>
#include <charconv>

namespace woodshed::authoring {

std::vector<std::string_view> split_words(std::string_view text) {
    constexpr std::string_view spaces = " \t\r";
    std::vector<std::string_view> words;
    for (auto start = text.find_first_not_of(spaces); start != std::string_view::npos;) {
        const auto end = text.find_first_of(spaces, start);
        words.push_back(text.substr(start, end - start));
        // After the last word `end` is npos, the search from there finds nothing, and the loop
        // ends.
        start = text.find_first_not_of(spaces, end);
    }
    return words;
}

Cursor::Cursor(std::string_view text, Location location)
    : m_text(text), m_rest(text), m_location(std::move(location)) {}

bool Cursor::at_digit() const {
    return !m_rest.empty() && m_rest.front() >= '0' && m_rest.front() <= '9';
}

bool Cursor::take(std::string_view sign) {
    if (!m_rest.starts_with(sign)) {
        return false;
    }
    m_rest.remove_prefix(sign.size());
    return true;
}

void Cursor::skip_spaces() {
    // If only spaces or nothing are left, the search gives npos, which must be cut to the size
    // before removal.
    m_rest.remove_prefix(std::min(m_rest.find_first_not_of(' '), m_rest.size()));
}

std::string_view Cursor::take_until(std::string_view stops) {
    // `stops` is a set of characters, not a word, and the one found stays unread.
    const std::string_view taken = m_rest.substr(0, m_rest.find_first_of(stops));
    m_rest.remove_prefix(taken.size());
    return taken;
}

int Cursor::number(std::string_view what, int lowest, int highest) {
    return figures(m_rest.size(), what, lowest, highest);
}

int Cursor::digit(std::string_view what, int lowest, int highest) {
    // Of `12` this reads 1 and leaves the 2.
    return figures(1, what, lowest, highest);
}

void Cursor::expect(std::string_view sign) {
    if (!take(sign)) {
        refuse_missing(fmt::format("\"{}\"", sign));
    }
}

void Cursor::expect_end() const {
    if (!m_rest.empty()) {
        refuse("\"{}\" does not belong there", m_rest);
    }
}

int Cursor::figures(std::size_t most, std::string_view what, int lowest, int highest) {
    if (!at_digit()) {
        refuse_missing(fmt::format("a {}", what));
    }
    const auto written = m_rest.substr(0, std::min(most, m_rest.find_first_not_of("0123456789")));
    int value = 0;
    const auto result = std::from_chars(written.data(), written.data() + written.size(), value);
    // A number too large for an int comes back as an error and is refused like one out of range.
    if (result.ec != std::errc{} || value < lowest || value > highest) {
        refuse("there is no {} {}; they run from {} to {}", what, written, lowest, highest);
    }
    m_rest.remove_prefix(written.size());
    return value;
}

void Cursor::refuse_missing(std::string_view what) const {
    if (m_rest.empty()) {
        refuse("expected {} at the end", what);
    }
    refuse("expected {} at \"{}\"", what, m_rest);
}

}  // namespace woodshed::authoring
