#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "authoring/source/source_error.h"

namespace woodshed::authoring {

/// What stands between the spaces of `text`.
std::vector<std::string_view> split_words(std::string_view text);

/// Reads a piece of notation from left to right, and quotes it in every refusal.
/// The text must outlive the cursor.
class Cursor {
public:
    Cursor(std::string_view text, Location location);

    const Location& location() const { return m_location; }
    std::string_view rest() const { return m_rest; }
    bool at_digit() const;

    /// Steps over `sign` if it comes next.
    bool take(std::string_view sign);
    void skip_spaces();
    /// Steps over all that comes before the first of `stops`, or else to the end.
    std::string_view take_until(std::string_view stops);

    /// `what` names the number in the refusal if it is missing or out of range.
    int number(std::string_view what, int lowest, int highest);
    /// A number of one figure, whatever follows it.
    int digit(std::string_view what, int lowest, int highest);

    void expect(std::string_view sign);
    void expect_end() const;

    template <class... Arguments>
    [[noreturn]] void refuse(fmt::format_string<Arguments...> reason,
                             Arguments&&... arguments) const {
        throw SourceError(m_location, "in \"{}\": {}", m_text,
                          fmt::format(reason, std::forward<Arguments>(arguments)...));
    }

private:
    int figures(std::size_t most, std::string_view what, int lowest, int highest);
    [[noreturn]] void refuse_missing(std::string_view what) const;

    std::string_view m_text;
    std::string_view m_rest;
    Location m_location;
};

}  // namespace woodshed::authoring
