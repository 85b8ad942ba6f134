#pragma once

#include <filesystem>
#include <string>

/// An empty folder that is removed, with all in it, at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

    /// Writes a file, making the folders above it, and returns its full path.
    std::filesystem::path Write(const std::filesystem::path& name, const std::string& content) const;
    /// A file's bytes; empty when it is missing.
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path path;
};
