#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "authoring/source/source_error.h"

namespace YAML {
class Node;
}

namespace woodshed::authoring {

/// A value in a YAML source. Asking it for what it does not hold throws a `SourceError`.
class Source {
public:
    static Source load(const std::filesystem::path& file);
    static Source parse(const std::string& yaml, const std::string& file_name);

    const Location& location() const { return m_location; }

    Source operator[](std::string_view key) const;
    std::optional<Source> find(std::string_view key) const;

    /// Refuses any other key, so that a misspelt one is not passed over.
    void allow_only(std::initializer_list<std::string_view> keys) const;

    std::vector<Source> list() const;
    std::vector<Source> list(std::size_t expected_size) const;

    Words words() const;
    int number() const;

    /// The lines of a block written under `|`, each with its own location; blank ones left out.
    std::vector<Words> lines() const;

private:
    Source(const YAML::Node& node, const std::string& file);

    std::shared_ptr<const YAML::Node> m_node;
    Location m_location;
};

}  // namespace woodshed::authoring
