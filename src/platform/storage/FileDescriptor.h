#pragma once

#include <unistd.h>

#include <utility>

namespace Platform {

/// Closes an open file at the end of its scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    ~FileDescriptor() {
        if (*this) close(descriptor);
    }

    explicit operator bool() const { return descriptor >= 0; }
    int operator*() const { return descriptor; }

private:
    int descriptor;
};

}  // namespace Platform
