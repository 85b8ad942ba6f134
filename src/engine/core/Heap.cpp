#include "engine/core/Heap.h"

#include <malloc.h>

#include <atomic>

namespace Engine::Heap {
namespace {

constexpr int LARGEST_REUSED_BYTES = 32'000'000;
constexpr float QUIET_SECONDS = 6;

std::atomic<bool> hasChurned = false;
float secondsToTrim = 0;

}  // namespace

void KeepFreedPages() {
    mallopt(M_ARENA_MAX, 1);  // What a loading thread frees then serves the main thread too.
    mallopt(M_MMAP_THRESHOLD, LARGEST_REUSED_BYTES);
    mallopt(M_TRIM_THRESHOLD, -1);
}

void NoteChurn() {
    hasChurned = true;
}

bool Advance(float seconds) {
    if (hasChurned.exchange(false)) secondsToTrim = QUIET_SECONDS;
    return secondsToTrim > 0 && (secondsToTrim -= seconds) <= 0;
}

void Trim() {
    malloc_trim(0);
}

}  // namespace Engine::Heap
