#pragma once

#include <cstdint>

/// How many times the calling thread has used `operator new`.
uint64_t AllocationCount();
