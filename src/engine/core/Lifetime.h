#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Engine {

/// Base of everything that can be pointed at weakly or can own a deferred call. A copy has a life of its own.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() = default;

private:
    friend class Owner;
    std::shared_ptr<const void> life = std::make_shared<char>();
};

/// Names whoever a deferred call belongs to. May be copied to any thread; `Alive` is exact on the main thread only.
class Owner {
public:
    /// Nobody: never alive.
    Owner() = default;
    Owner(const Tracked* target) : target(target) {
        if (target) life = target->life;
    }

    /// For calls that reach only statics.
    static Owner Forever() {
        static const Tracked process;
        return &process;
    }

    bool Alive() const { return !life.expired(); }
    bool Is(const Tracked* other) const { return target == other && Alive(); }
    bool operator==(const Owner& other) const { return other.Alive() && Is(other.target); }

private:
    const Tracked* target = nullptr;
    std::weak_ptr<const void> life;
};

/// A weak handle: reads as empty once its target is gone. `T` is a `Tracked`, or an interface of one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : pointer(target), owner(dynamic_cast<const Tracked*>(target)) {}
    template <class U>
    requires(std::is_polymorphic_v<U>&& std::derived_from<U, T>) Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return owner.Alive() ? pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return owner.Alive(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* pointer = nullptr;
    Owner owner;
};

}  // namespace Engine
