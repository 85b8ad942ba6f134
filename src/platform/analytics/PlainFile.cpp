/*
 * Opens, reads and appends to files while refusing links and anything that is not a regular file.
 * Both ways of opening go through Open, which checks the descriptor it has just obtained, so the
 * checks hold for the very file that is then used. Failures carry the system's error code for the
 * caller to tell them apart.
 */
#include "platform/analytics/PlainFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace Platform::PlainFile {
namespace {

Engine::Failure SystemFailure(std::string_view action, const std::string& path, int code = errno) {
    return {fmt::format("Cannot {} {}: {}", action, path, std::generic_category().message(code)), code};
}

Engine::Result<FileDescriptor> Open(const std::string& folder, const std::string& name, int flags) {
    const std::string path = folder + '/' + name;
    // The file is opened relative to this descriptor, so swapping the folder in between cannot
    // lead elsewhere. O_NOFOLLOW covers just the last part of a path, hence its use on both opens.
    const FileDescriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!directory) return SystemFailure("open", path);
    // Not blocking, so that a pipe in its place is refused rather than waited on.
    FileDescriptor file(openat(*directory, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    if (!file) return SystemFailure("open", path);
    struct stat status {};
    if (fstat(*file, &status) != 0) return SystemFailure("open", path);
    // A link count above one means a hard link, which O_NOFOLLOW does not catch.
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1) {
        return Engine::Failure{fmt::format("{} is not a plain file of its own", path), EPERM};
    }
    return file;
}

}  // namespace

Engine::Result<FileDescriptor> OpenToAppend(const std::string& folder, const std::string& name, bool isEmptied) {
    std::error_code reportedByTheOpen;
    std::filesystem::create_directories(folder, reportedByTheOpen);
    auto file = Open(folder, name, O_WRONLY | O_APPEND | O_CREAT);
    // Emptied only after the checks; O_TRUNC would have emptied a file that is then refused.
    if (file && isEmptied && ftruncate(**file, 0) != 0) return SystemFailure("empty", folder + '/' + name);
    return file;
}

Engine::Result<std::string> ReadEnd(const std::string& folder, const std::string& name, size_t limit) {
    const auto file = Open(folder, name, O_RDONLY);
    if (!file) return file.AsFailure();
    const off_t end = lseek(**file, 0, SEEK_END);
    if (end < 0) return SystemFailure("read", folder + '/' + name);
    // A file of 1000 bytes with a limit of 256 is read from byte 744, which may fall inside a
    // line.
    const off_t start = end - std::min<off_t>(end, off_t(limit));
    std::string bytes(size_t(end - start), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = pread(**file, bytes.data() + done, bytes.size() - done, start + off_t(done));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return SystemFailure("read", folder + '/' + name);
        if (count == 0) break;  // It was cut meanwhile.
        done += size_t(count);
    }
    bytes.resize(done);
    return bytes;
}

Engine::Result<> Append(const FileDescriptor& file, std::string_view bytes) {
    const off_t size = lseek(*file, 0, SEEK_END);
    while (!bytes.empty()) {
        const ssize_t written = write(*file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write that takes nothing sets no errno, so it is reported as a full disk. The code
            // is saved before ftruncate can overwrite errno.
            const int code = written < 0 ? errno : ENOSPC;
            [[maybe_unused]] const int isCut = size >= 0 ? ftruncate(*file, size) : -1;
            return Engine::Failure{fmt::format("Cannot write: {}", std::generic_category().message(code)), code};
        }
        bytes.remove_prefix(size_t(written));
    }
    return {};
}

}  // namespace Platform::PlainFile
