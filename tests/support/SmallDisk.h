#pragma once

#include <filesystem>

/// A small disk of its own, mounted over a folder for as long as it lives, whose contents it keeps. It needs the
/// right to mount, which tests that use it check with `IsMounted`.
class SmallDisk {
public:
    explicit SmallDisk(std::filesystem::path folder, size_t megabytes = 32);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;

    bool IsMounted() const { return isMounted; }
    /// Takes all the room that is left, until `MakeRoom`.
    void Fill();
    void MakeRoom();

private:
    std::filesystem::path folder;
    std::filesystem::path filler;
    bool isMounted = false;
};
