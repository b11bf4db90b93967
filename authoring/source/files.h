#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace woodshed::authoring {

/// Where the compiler reads and writes.
struct Folders {
    std::filesystem::path sources;
    std::filesystem::path output;
    std::filesystem::path cache;  ///< For work worth keeping from one build to the next.

    /// The source of the movie at `path`.
    std::filesystem::path source(std::string_view path) const {
        return sources / (std::string{path} + ".yaml");
    }
};

std::string read_file(const std::filesystem::path& file);

/// Writes the whole file or leaves it as it was, and makes its folder if need be.
void write_file(const std::filesystem::path& file, std::string_view contents);

/// An empty folder of its own under `parent`, removed with all that it holds.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::filesystem::path& parent);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace woodshed::authoring
