#pragma once

#include <vector>

#include "authoring/source/source_error.h"

namespace woodshed::authoring {

/// Gathers refusals, so that one run can report many.
class Faults {
public:
    /// Does `work`, and notes its refusal in place of passing it on.
    template <class Work>
    void attempt(const Work& work) {
        try {
            work();
        } catch (const SourceError& error) {
            add(error);
        }
    }

    void add(const SourceError& error) { m_errors.push_back(error); }
    const std::vector<SourceError>& all() const { return m_errors; }

    /// Throws one error that lists them all, a line each.
    void throw_if_any() const {
        std::vector<std::string_view> lines;
        for (const SourceError& error : m_errors) {
            lines.emplace_back(error.what());
        }
        if (!lines.empty()) {
            throw std::runtime_error(fmt::format("{}", fmt::join(lines, "\n")));
        }
    }

private:
    std::vector<SourceError> m_errors;
};

}  // namespace woodshed::authoring
