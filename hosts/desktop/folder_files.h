#pragma once

#include <filesystem>

#include "platform/host.h"

namespace woodshed::desktop {

/// The folder of the movies, found from where the running program lies.
std::filesystem::path assets_folder();

/// Reads the files of a folder, and answers at once.
class FolderFiles : public Files {
public:
    explicit FolderFiles(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    void fetch(const std::string& file, Answer answer) override;

private:
    std::filesystem::path m_folder;
};

}  // namespace woodshed::desktop
