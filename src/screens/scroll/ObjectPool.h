/*
 * Reuses objects through a stack of released ones. Get pops the newest or makes one, Release
 * pushes it back, and the two optional actions prepare an object on its way out and clean it up on
 * its way in.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace RecyclingScroll {

/// Hands out released objects, newest first, before it makes any more.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    /// Either action may be empty.
    ObjectPool(Action actionOnGet, Action actionOnRelease)
        : actionOnGet(std::move(actionOnGet)), actionOnRelease(std::move(actionOnRelease)) {}

    int CountAll() const { return countAll; }
    int CountInactive() const { return int(stack.size()); }
    // Derived, not tracked: 3 made and 1 lying in the pool leave 2 in use.
    int CountActive() const { return countAll - CountInactive(); }

    std::shared_ptr<T> Get() {
        if (stack.empty()) {
            // A new object passes through the stack too, so both cases share the code below.
            stack.push_back(std::make_shared<T>());
            ++countAll;
        }
        std::shared_ptr<T> element = std::move(stack.back());
        stack.pop_back();
        // Runs for new and reused objects alike.
        if (actionOnGet) actionOnGet(*element);
        return element;
    }

    void Release(std::shared_ptr<T> element) {
        if (!stack.empty() && stack.back() == element) {
            Engine::Log::Error("Internal error. You trying to destroy object that is already pushed to pool.");
        }
        if (actionOnRelease) actionOnRelease(*element);
        stack.push_back(std::move(element));
    }

private:
    std::vector<std::shared_ptr<T>> stack;
    Action actionOnGet;
    Action actionOnRelease;
    // Objects made so far; releasing one does not lower it.
    int countAll = 0;
};

}  // namespace RecyclingScroll
