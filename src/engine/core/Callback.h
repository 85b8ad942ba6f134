#pragma once

#include <functional>
#include <utility>

#include "engine/core/Lifetime.h"

namespace Engine {

/// A call for later that is dropped when its owner dies. Calling an empty one does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<void(Args...)> function)
        : owner(std::move(owner)), function(std::move(function)) {}
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(T* target, Method method)
        : Callback(target, [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); }) {}

    void operator()(Args... args) const {
        if (*this) function(std::forward<Args>(args)...);
    }

    /// Empties the callback and then makes the call, which may therefore set it anew.
    void CallOnce(Args... args) { std::exchange(*this, {})(std::forward<Args>(args)...); }

    explicit operator bool() const { return function && owner.Alive(); }
    const Owner& GetOwner() const { return owner; }

private:
    Owner owner;
    std::function<void(Args...)> function;
};

}  // namespace Engine
