#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace Engine {

/// A multicast notification on the main thread. Handlers run in the order added and are dropped with their owners.
/// Adding or removing during a raise affects later raises only, and a raise allocates nothing.
template <class... Args>
class Event {
public:
    /// `handler` is a method of `owner`, or any callable.
    template <class T, class Handler>
    void Add(T owner, Handler handler) {
        Add(Callback<Args...>(owner, std::move(handler)));
    }

    void Add(Callback<Args...> handler) { Edit().push_back(std::move(handler)); }

    /// Removes every handler of that owner.
    void Remove(const Tracked* owner) {
        if (handlers) std::erase_if(Edit(), [owner](const auto& handler) { return handler.GetOwner().Is(owner); });
    }

    void Clear() { handlers.reset(); }

    bool HasListeners() const {
        if (handlers) {
            for (const auto& handler : *handlers) {
                if (handler) return true;
            }
        }
        return false;
    }

    void Raise(Args... args) const {
        if (const auto current = handlers) {
            for (const auto& handler : *current) handler(args...);
        }
    }

private:
    using List = std::vector<Callback<Args...>>;

    /// A list that a raise is walking is left to that raise.
    List& Edit() {
        if (handlers.use_count() != 1) handlers = std::make_shared<List>(handlers ? *handlers : List());
        std::erase_if(*handlers, [](const auto& handler) { return !handler; });
        return *handlers;
    }

    std::shared_ptr<List> handlers;
};

}  // namespace Engine
