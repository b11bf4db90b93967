/*
 * Reads and writes whole files and keeps temporary folders, with failures thrown as exceptions.
 * Writing goes through a draft beside the target, which takes the target's name only once it is
 * complete.
 */
#include "authoring/source/files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

namespace woodshed::authoring {

std::string read_file(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    }
    std::ostringstream contents;
    // An empty file inserts nothing and gives an empty string.
    contents << stream.rdbuf();
    return std::move(contents).str();
}

void write_file(const std::filesystem::path& file, std::string_view contents) {
    // Made absolute first, as a bare file name has no parent path to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // The process number keeps two builds from sharing a draft, and the same folder keeps the
    // rename within one file system.
    const std::filesystem::path draft = fmt::format("{}.{}.draft", file.string(), getpid());
    std::ofstream stream(draft, std::ios::binary);
    stream << contents;
    // Closing flushes the buffer, so a full disk may show only now. The check must come after it.
    stream.close();
    if (!stream) {
        std::filesystem::remove(draft);
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
    std::filesystem::rename(draft, file);
}

ScratchFolder::ScratchFolder(const std::filesystem::path& parent) {
    std::filesystem::create_directories(parent);
    std::string name = parent / "scratch-XXXXXX";
    // Replaces the X's in `name` itself, so `name` then holds the folder's real path.
    if (mkdtemp(name.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    m_path = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // With an error code this does not throw for a file it cannot remove, as a destructor must
    // not.
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace woodshed::authoring
