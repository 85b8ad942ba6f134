/*
 * Mounts a memory-backed file system over a folder and carries the folder's contents across. Fill
 * writes to whichever disk holds the folder, so check IsMounted first.
 */
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>

#include "fixtures/TempFolder.h"

namespace fs = std::filesystem;

SmallDisk::SmallDisk(fs::path folder, size_t megabytes) : folder(std::move(folder)), filler(this->folder / ".filler") {
    fs::create_directories(this->folder);
    const TempFolder earlier;
    // The mount hides what the folder held, so the copy has to come before it.
    fs::copy(this->folder, earlier.Path(), fs::copy_options::recursive);
    const std::string options = fmt::format("size={}m,mode=0700", megabytes);
    isMounted = mount("tmpfs", this->folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    if (isMounted) fs::copy(earlier.Path(), this->folder, fs::copy_options::recursive);
}

SmallDisk::~SmallDisk() {
    if (!isMounted) return;
    // The app may still hold its files open for a moment after it is told to quit.
    umount2(folder.c_str(), MNT_DETACH);
}

void SmallDisk::Fill() {
    const int file = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) return;
    static const std::string block(1 << 16, 'x');
    // Halving the block from 65536 bytes down to 1 uses up the remainder that larger writes cannot
    // fit.
    for (size_t size = block.size(); size > 0; size /= 2) {
        while (write(file, block.data(), size) == ssize_t(size)) {
        }
    }
    close(file);
}

void SmallDisk::MakeRoom() {
    fs::remove(filler);
}
