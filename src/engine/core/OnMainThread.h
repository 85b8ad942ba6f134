#pragma once

#include "engine/core/Callback.h"
#include "engine/core/MainThread.h"

namespace Engine {

/// Wraps a call so that any thread may make it: it runs at the start of the next frame, if its owner still lives.
template <class... Args>
std::function<void(Args...)> OnMainThread(Callback<Args...> call) {
    return [call = std::move(call)](Args... args) {
        MainThread::Post(call.GetOwner(), [call, ... args = std::move(args)] { call(args...); });
    };
}

}  // namespace Engine
