#include "app/files/FileFaults.h"

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool isArmed = false;
int remaining = 0;
FileFaults::Kind armedKind;

bool Strikes() {
    if (!isArmed || remaining-- != 0) return false;
    if (armedKind == FileFaults::Kind::Death) _exit(FileFaults::DEATH_STATUS);
    errno = EIO;
    return true;
}

}  // namespace

void FileFaults::Arm(int operationsToPass, Kind kind) {
    isArmed = true;
    remaining = operationsToPass;
    armedKind = kind;
}

bool FileFaults::HasStruck() {
    return remaining < 0;
}

extern "C" {

int __real_open(const char* path, int flags, mode_t mode);
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, mode_t mode) {
    return Strikes() ? -1 : __real_open(path, flags, mode);
}

/// While armed, a write takes only a part at a time, so that a fault can fall in the middle of a file.
ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    return Strikes() ? -1 : __real_write(file, bytes, isArmed && count > 24 ? count * 3 / 4 : count);
}

/// The machine outlives these deaths, so nothing needs to reach the disk.
int __wrap_fsync(int) {
    return Strikes() ? -1 : 0;
}

int __wrap_rename(const char* from, const char* to) {
    return Strikes() ? -1 : __real_rename(from, to);
}
}
