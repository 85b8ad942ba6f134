// Preloaded into the app by tests/support/ReadFaults.h: fails reads of files in one folder as a failing disk or a
// file of another user would. Only the C library is used here, since this runs inside the app's own calls.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

// Without `folder` nothing is watched, and the fields that steer failures have no effect.
struct Settings {
    const char* folder = nullptr;  ///< VELMORA_READ_FAULTS_UNDER: an absolute path; nothing outside it is touched.
    const char* names = nullptr;   ///< VELMORA_READ_FAULTS_OF: file names, each followed by '/'; none for all.
    long at = 0;                   ///< VELMORA_READ_FAULTS_AT: the one read to fail, from 1; none for every one.
    int code = EIO;                ///< VELMORA_READ_FAULTS_ERRNO.
    const char* report = nullptr;  ///< VELMORA_READ_FAULTS_REPORT: each failed read appends its file's path.
};

const Settings& Faults() {
    // Read from the environment on first use and then kept, so later changes to the variables
    // don't count.
    static const Settings settings = [] {
        Settings read;
        read.folder = getenv("VELMORA_READ_FAULTS_UNDER");
        read.names = getenv("VELMORA_READ_FAULTS_OF");
        // Text that isn't a number gives 0, which fails every watched read.
        if (const char* at = getenv("VELMORA_READ_FAULTS_AT")) read.at = atol(at);
        if (const char* code = getenv("VELMORA_READ_FAULTS_ERRNO")) read.code = atoi(code);
        read.report = getenv("VELMORA_READ_FAULTS_REPORT");
        return read;
    }();
    return settings;
}

template <class F>
F Real(const char* name) {
    // RTLD_NEXT finds the definition that comes after this library in load order. A plain call by
    // name would land in the hooks below and recurse.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

constexpr int MAX_WATCHED = 1 << 12;
// Indexed by descriptor, so those from 4096 up are never watched. The array starts out false
// without a constructor having to run, since hooks can be called while the process is still
// starting.
std::atomic<bool> watched[MAX_WATCHED];
/// The path of each watched descriptor, for the report.
char paths[MAX_WATCHED][256];
// One count for all watched files together, including the opens that the hooks check.
std::atomic<long> reads{0};

bool IsWatched(const char* path) {
    const Settings& faults = Faults();
    if (!faults.folder || !path) return false;
    const size_t length = strlen(faults.folder);
    // The slash keeps folder "/a/b" from matching "/a/bc". Paths are compared as text, so a
    // relative path to the same file doesn't match. It also means that strrchr below always finds
    // a slash.
    if (strncmp(path, faults.folder, length) != 0 || path[length] != '/') return false;
    if (!faults.names) return true;
    const char* name = strrchr(path, '/') + 1;
    const size_t nameLength = strlen(name);
    // A hit counts only as a whole entry. In "ab.txt/b.txt/", a search for "b.txt" first hits
    // inside "ab.txt", is turned down for the 'a' before it, and goes on to the second entry.
    for (const char* entry = faults.names; (entry = strstr(entry, name)); entry += nameLength) {
        if ((entry == faults.names || entry[-1] == '/') && entry[nameLength] == '/') return true;
    }
    return false;
}

void Report(const char* path) {
    // This local name hides the hook, so that opening the report is neither counted nor failed.
    static const auto open = Real<int (*)(const char*, int, ...)>("open");
    if (!Faults().report) return;
    const int file = open(Faults().report, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0) return;
    [[maybe_unused]] const ssize_t written = write(file, path, strlen(path));
    [[maybe_unused]] const ssize_t ended = write(file, "\n", 1);
    close(file);
}

/// Counts one read of a watched file, and answers whether it fails.
bool Strikes(const char* path) {
    // The count rises whether or not this read fails, so `at` is a place among all watched opens
    // and reads. With `at` 2 and one file, the open succeeds and its first read fails.
    const long number = ++reads;
    if (Faults().at != 0 && number != Faults().at) return false;
    Report(path);
    // Set after Report, whose own calls can change errno.
    errno = Faults().code;
    return true;
}

/// Whether `open` was given a third argument.
bool HasMode(int flags) {
    // O_TMPFILE is made of several bits, one of them shared with O_DIRECTORY, so all of them are
    // compared; otherwise opening a directory would seem to carry a mode.
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
}

bool IsRead(int flags) {
    // O_RDONLY is 0 and can't be tested as a bit, hence the mask. Files opened for both reading
    // and writing don't count as reads.
    return (flags & O_ACCMODE) == O_RDONLY;
}

// Notes whether a new descriptor is watched and passes it on, along with any failure. The flag is
// written for unwatched files too, because descriptor numbers are reused and an old mark could
// otherwise stick to another file.
int Opened(const char* path, int flags, int file) {
    if (file < 0 || file >= MAX_WATCHED) return file;
    watched[file] = IsRead(flags) && IsWatched(path);
    if (watched[file]) snprintf(paths[file], sizeof paths[file], "%s", path);
    return file;
}

bool StrikesAt(int file) {
    // The order matters: the bounds guard the arrays, and Strikes comes last because calling it
    // counts a read.
    return file >= 0 && file < MAX_WATCHED && watched[file] && Strikes(paths[file]);
}

/// VELMORA_READ_FAULTS_COUNT: a file that is given the number of reads of watched files, at the end of the run.
__attribute__((destructor)) void TellCount() {
    // Runs at a normal exit; a process that is killed or calls _exit leaves no count.
    static const auto open = Real<int (*)(const char*, int, ...)>("open");
    const char* path = getenv("VELMORA_READ_FAULTS_COUNT");
    if (!path) return;
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return;
    char count[32];
    // snprintf runs while the arguments are worked out, so the buffer is full before write begins.
    // It also gives the length: 12 reads make 3 characters with the newline.
    [[maybe_unused]] const ssize_t written = write(file, count, snprintf(count, sizeof count, "%ld\n", reads.load()));
    close(file);
}

}  // namespace

extern "C" {

// The pattern of all four open hooks: a watched read-only open may fail before the real call is
// made, so no descriptor leaks; otherwise the real call runs and Opened notes its result.
int open(const char* path, int flags, ...) {
    static const auto real = Real<int (*)(const char*, int, ...)>("open");
    va_list more;
    va_start(more, flags);
    // The mode may be fetched only if the caller passed one. Handing 0 on otherwise does no harm,
    // as the real call ignores it.
    const mode_t mode = HasMode(flags) ? va_arg(more, mode_t) : 0;
    va_end(more);
    if (IsRead(flags) && IsWatched(path) && Strikes(path)) return -1;
    return Opened(path, flags, real(path, flags, mode));
}

// Programs built for large files call this name instead, so both need a hook.
int open64(const char* path, int flags, ...) {
    static const auto real = Real<int (*)(const char*, int, ...)>("open64");
    va_list more;
    va_start(more, flags);
    const mode_t mode = HasMode(flags) ? va_arg(more, mode_t) : 0;
    va_end(more);
    if (IsRead(flags) && IsWatched(path) && Strikes(path)) return -1;
    return Opened(path, flags, real(path, flags, mode));
}

int openat(int folder, const char* path, int flags, ...) {
    static const auto real = Real<int (*)(int, const char*, int, ...)>("openat");
    va_list more;
    va_start(more, flags);
    const mode_t mode = HasMode(flags) ? va_arg(more, mode_t) : 0;
    va_end(more);
    // `path` is matched without regard to `folder`, so only absolute paths can be watched here.
    if (IsRead(flags) && IsWatched(path) && Strikes(path)) return -1;
    return Opened(path, flags, real(folder, path, flags, mode));
}

int openat64(int folder, const char* path, int flags, ...) {
    static const auto real = Real<int (*)(int, const char*, int, ...)>("openat64");
    va_list more;
    va_start(more, flags);
    const mode_t mode = HasMode(flags) ? va_arg(more, mode_t) : 0;
    va_end(more);
    if (IsRead(flags) && IsWatched(path) && Strikes(path)) return -1;
    return Opened(path, flags, real(folder, path, flags, mode));
}

FILE* fopen(const char* path, const char* mode) {
    static const auto real = Real<FILE* (*)(const char*, const char*)>("fopen");
    // Modes with '+' also write and are let through. The stream's descriptor isn't noted, so only
    // its opening is counted and can fail.
    if (mode[0] == 'r' && !strchr(mode, '+') && IsWatched(path) && Strikes(path)) return nullptr;
    return real(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    static const auto real = Real<FILE* (*)(const char*, const char*)>("fopen64");
    if (mode[0] == 'r' && !strchr(mode, '+') && IsWatched(path) && Strikes(path)) return nullptr;
    return real(path, mode);
}

ssize_t read(int file, void* bytes, size_t count) {
    static const auto real = Real<ssize_t (*)(int, void*, size_t)>("read");
    // A failed read never reaches the file, so its position stays put and, when only one read is
    // to fail, a retry gets the same bytes.
    return StrikesAt(file) ? -1 : real(file, bytes, count);
}

// Shares the count with `read`, whichever of the two the app uses.
ssize_t pread(int file, void* bytes, size_t count, off_t offset) {
    static const auto real = Real<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    return StrikesAt(file) ? -1 : real(file, bytes, count, offset);
}

ssize_t pread64(int file, void* bytes, size_t count, off_t offset) {
    static const auto real = Real<ssize_t (*)(int, void*, size_t, off_t)>("pread64");
    return StrikesAt(file) ? -1 : real(file, bytes, count, offset);
}

int close(int file) {
    static const auto real = Real<int (*)(int)>("close");
    // Cleared before the real close, since the number can go to another thread's open as soon as
    // it is free, and clearing it later could wipe the new file's mark.
    if (file >= 0 && file < MAX_WATCHED) watched[file] = false;
    return real(file);
}
}
