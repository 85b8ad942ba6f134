#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "platform/storage/FileDescriptor.h"

namespace Platform::Files {
namespace {

Engine::Failure SystemFailure(std::string_view action, const std::string& path) {
    const int code = errno;
    return {fmt::format("Cannot {} {}: {}", action, path, std::generic_category().message(code)), code};
}

Engine::Result<> WriteAndFlush(const std::string& path, std::string_view bytes, Access access) {
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0644;
    // A stale draft, or a link planted in its place, is removed and never followed.
    const auto create = [&] { return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode); };
    int descriptor = create();
    if (descriptor < 0 && errno == EEXIST && unlink(path.c_str()) == 0) descriptor = create();
    const FileDescriptor file(descriptor);
    if (!file) return SystemFailure("create", path);
    while (!bytes.empty()) {
        const ssize_t written = write(*file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return SystemFailure("write", path);
        if (written > 0) bytes.remove_prefix(size_t(written));
    }
    if (fsync(*file) != 0) return SystemFailure("flush", path);
    return {};
}

}  // namespace

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

Engine::Result<std::string> Read(const std::string& path, size_t limit) {
    // A pipe or a device in a file's place would keep an open or a read waiting for ever.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) return SystemFailure("open", path);
    const auto tooLarge = [&] {
        return Engine::Failure{fmt::format("{} is larger than the {} MiB that it may be", path, limit / MiB), EFBIG};
    };
    struct stat status {};
    if (fstat(*file, &status) != 0) return SystemFailure("read", path);
    // A folder is refused as the system refuses to read one; anything else that is no file stands for damage.
    if (S_ISDIR(status.st_mode)) return Engine::Failure{fmt::format("Cannot read {}: Is a directory", path), EISDIR};
    if (!S_ISREG(status.st_mode)) return Engine::Failure{path + " is not a regular file", NOT_REGULAR};
    if (uint64_t(status.st_size) > limit) return tooLarge();
    std::string bytes;
    char chunk[1 << 16];
    while (const ssize_t count = read(*file, chunk, sizeof chunk)) {
        if (count < 0 && errno != EINTR) return SystemFailure("read", path);
        if (count > 0) bytes.append(chunk, size_t(count));
        if (bytes.size() > limit) return tooLarge();  // It grew while it was read.
    }
    return bytes;
}

Engine::Result<> Replace(const std::string& path, std::string_view bytes, Access access) {
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedByTheWrite);
    const std::string draft = path + ".tmp";
    Engine::Result<> result = WriteAndFlush(draft, bytes, access);
    if (result) result = Rename(draft, path);
    if (!result) unlink(draft.c_str());
    return result;
}

Engine::Result<> Rename(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0) return SystemFailure("replace", to);
    // Keeps renames in their order across a power cut. The file is in place whatever comes of it.
    const FileDescriptor folder(open(std::filesystem::path(to).parent_path().c_str(), O_RDONLY | O_CLOEXEC));
    if (folder) fsync(*folder);
    return {};
}

void ReportUnreadable(std::string_view message) {
    if (!Engine::Log::IsEnabled()) fmt::print(stderr, "error: {}\n", message);
    Engine::Log::Error("{}", message);
}

std::string UnusedName(const std::string& path, std::string_view label) {
    for (int number = 1;; ++number) {
        std::string candidate = fmt::format("{}.{}-{}", path, label, number);
        if (!Exists(candidate)) return candidate;
    }
}

bool IsPlainName(std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.empty() && name.find("..") == name.npos && std::ranges::none_of(name, isForbidden);
}

}  // namespace Platform::Files
