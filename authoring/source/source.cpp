/*
 * Wraps YAML nodes so that each value knows its file and line, and a wrong one is refused with a
 * `SourceError` that names them. `load` and `parse` make the root, and `operator[]`, `find` and
 * `list` make the values below it, each passing on the file name. `words`, `number` and `lines`
 * read the values themselves.
 */
#include "authoring/source/source.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <yaml-cpp/yaml.h>

#include "authoring/source/files.h"

namespace woodshed::authoring {

Source::Source(const YAML::Node& node, const std::string& file)
    : m_node(std::make_shared<YAML::Node>(node)),
      m_location{file, std::max(1, node.Mark().line + 1)} {}

Source Source::load(const std::filesystem::path& file) {
    return parse(read_file(file), file.string());
}

Source Source::parse(const std::string& yaml, const std::string& file_name) {
    try {
        return {YAML::Load(yaml), file_name};
    } catch (const YAML::Exception& error) {
        // Syntax errors have no node yet, so the line comes from the parser's own mark.
        throw SourceError({file_name, error.mark.line + 1}, "{}", error.msg);
    }
}

Source Source::operator[](std::string_view key) const {
    if (auto value = find(key)) {
        return *value;
    }
    throw SourceError(m_location, "\"{}\" is missing", key);
}

std::optional<Source> Source::find(std::string_view key) const {
    if (!m_node->IsMap()) {
        throw SourceError(m_location, "expected keys and values, such as \"{}\"", key);
    }
    const YAML::Node value = (*m_node)[std::string{key}];
    // A key with nothing after it counts as absent, so `operator[]` reports it as missing.
    return value && !value.IsNull() ? std::optional{Source{value, m_location.file}} : std::nullopt;
}

void Source::allow_only(std::initializer_list<std::string_view> keys) const {
    if (!m_node->IsMap()) {
        throw SourceError(m_location, "expected keys and values");
    }
    std::set<std::string> seen;
    for (const auto& entry : *m_node) {
        // Reading the key as words also refuses a key that is empty, a list or a map.
        const Words key = Source{entry.first, m_location.file}.words();
        if (std::ranges::find(keys, key.text) == keys.end()) {
            throw SourceError(key.location, "unknown key \"{}\"; expected one of: {}", key.text,
                              fmt::join(keys, ", "));
        }
        // A repeated key is caught here because a lookup by key would return only one of its
        // values.
        if (!seen.insert(key.text).second) {
            throw SourceError(key.location, "\"{}\" is given twice", key.text);
        }
    }
}

std::vector<Source> Source::list() const {
    if (!m_node->IsSequence()) {
        throw SourceError(m_location, "expected a list");
    }
    std::vector<Source> entries;
    for (const YAML::Node& entry : *m_node) {
        entries.push_back({entry, m_location.file});
    }
    return entries;
}

std::vector<Source> Source::list(std::size_t expected_size) const {
    auto entries = list();
    if (entries.size() != expected_size) {
        throw SourceError(m_location, "expected {} entries but found {}", expected_size,
                          entries.size());
    }
    return entries;
}

Words Source::words() const {
    // Text in quotes with nothing between them is refused like a missing one.
    if (!m_node->IsScalar() || m_node->Scalar().empty()) {
        throw SourceError(m_location, "expected some text");
    }
    return {m_node->Scalar(), m_location};
}

int Source::number() const {
    int value = 0;
    // `decode` reports failure by its result instead of throwing, so the refusal can name the
    // line.
    if (!YAML::convert<int>::decode(*m_node, value)) {
        throw SourceError(m_location, "expected a whole number");
    }
    return value;
}

std::vector<Words> Source::lines() const {
    std::istringstream block{words().text};
    std::vector<Words> result;
    Location location = m_location;
    for (std::string line; std::getline(block, line);) {
        ++location.line;  // The block starts on the line after its `|`.
        if (line.find_first_not_of(' ') != std::string::npos) {
            // The line is kept whole, with any spaces it begins with.
            result.push_back({line, location});
        }
    }
    return result;
}

}  // namespace woodshed::authoring
