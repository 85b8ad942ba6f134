#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine {

/// During its life, what this thread allocates is exempt from the leak check. Only for the start-up of a system
/// library that never frees its tables: a GL driver is unloaded before the check, so it cannot be exempted by name.
#ifdef __SANITIZE_ADDRESS__
using LibraryLeaks = __lsan::ScopedDisabler;
#else
struct [[maybe_unused]] LibraryLeaks {};
#endif

}  // namespace Engine
