/*
 * Reads a file whole and hands it to the answer before fetch returns. A file that is missing, too
 * large or cut short gives an empty answer, not an exception.
 */
#include "hosts/desktop/folder_files.h"

#include <fstream>

namespace woodshed::desktop {
namespace {

/// Far more than any movie needs; a larger file is not one of ours.
constexpr std::uintmax_t largest_file = 64 << 20;

std::optional<Bytes> read(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > largest_file) {
        return std::nullopt;
    }
    Bytes bytes(size);
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    // A file that did not open, or gave fewer bytes than its size promised, leaves the stream
    // failed.
    return stream ? std::optional{std::move(bytes)} : std::nullopt;
}

}  // namespace

std::filesystem::path assets_folder() {
    // A program at /opt/app/bin/run finds /opt/app/assets.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

void FolderFiles::fetch(const std::string& file, Answer answer) {
    answer(read(m_folder / file));
}

}  // namespace woodshed::desktop
