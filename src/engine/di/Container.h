#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Template.h"

namespace Engine {

/// The services of the app or of one scene, each a single instance. What it lacks, it asks of its parent.
///
/// A service with a public `Initialize()`, `Tick()` or `Dispose()` is built at the start and gets those calls, in
/// binding order (`Dispose` in reverse). Any other is built when first asked for, unless it is `Eager`.
class Container {
    struct Binding;

public:
    template <class T>
    class Binder {
    public:
        Binder(Container& container, Binding& binding) : container(container), binding(binding) {}

        /// Also known as this base or interface.
        template <class Base>
        Binder& As() {
            const auto cast = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
            container.names.push_back({&typeid(Base), &binding, cast});
            return *this;
        }
        Binder& WithId(std::string id) {
            binding.id = std::move(id);
            return *this;
        }
        Binder& Eager() {
            binding.eager = true;
            return *this;
        }
        /// Its owner, not the container, calls `Initialize`, `Tick` and `Dispose`.
        Binder& Unmanaged() {
            binding.initialize = binding.tick = binding.dispose = nullptr;
            return *this;
        }

    private:
        Container& container;
        Binding& binding;
    };

    Container(SceneObject& root, Container* parent);
    ~Container();
    Container(const Container&) = delete;

    /// Constructed from the listed services: `X` is passed as `X&`, `X*` may be absent, `std::vector<X*>` is all of
    /// them.
    template <class T, class... Needs>
    Binder<T> Bind() {
        return Bind<T>([]([[maybe_unused]] Container& self) {
            return std::make_shared<T>(self.Supply(static_cast<Needs*>(nullptr))...);
        });
    }

    /// `factory(container)` gives a unique or shared pointer.
    template <class T, class Factory>
    Binder<T> Bind(Factory factory) {
        return Declare<T>([this, factory](Binding& binding) {
            std::shared_ptr<T> made = factory(*this);
            binding.instance = made.get();
            owned.push_back(std::move(made));
        });
    }

    template <class T>
    Binder<T> BindInstance(std::shared_ptr<T> instance) {
        return Bind<T>([instance](Container&) { return instance; });
    }

    /// For something that outlives the container, such as one of its scene's components.
    template <class T>
    requires(!requires { typename T::element_type; }) Binder<T> BindInstance(T& instance) {
        return Declare<T>([&instance](Binding& binding) { binding.instance = &instance; });
    }

    /// The component of a new instance of a template, under the context's root.
    template <class T>
    Binder<T> BindComponent(Template<T> builder) {
        return Declare<T>([this, builder](Binding& binding) {
            const BuildScope scope;  // Known before it is injected, so what it needs may need it.
            binding.instance = &builder(root);
        });
    }

    /// A new component on a new object of that name.
    template <class T>
    Binder<T> BindNewComponent(std::string name) {
        return BindComponent<T>([name](SceneObject& parent) -> T& { return parent.CreateChild(name).Add<T>(); });
    }

    /// Null when nothing is bound.
    template <class T>
    T* Find(std::string_view id = {}) {
        return static_cast<T*>(Resolve(typeid(T), id));
    }

    /// A missing binding is a fault of the installers, and ends the program with its name.
    template <class T>
    T& Get(std::string_view id = {}) {
        T* found = Find<T>(id);
        if (!found) Abort("Nothing is bound as", typeid(T));
        return *found;
    }

    /// In binding order, this container's before its parent's.
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> all;
        for (void* instance : ResolveAll(typeid(T))) all.push_back(static_cast<T*>(instance));
        return all;
    }

    SceneObject& Root() const { return root; }

    void BuildEager();
    void Initialize();
    void Tick();
    void Dispose();

private:
    using Call = void (*)(void*);

    struct Binding {
        std::function<void(Binding&)> build;
        std::string id;
        void* instance = nullptr;
        bool eager = false;
        bool building = false;
        Call initialize = nullptr;
        Call tick = nullptr;
        Call dispose = nullptr;
    };

    /// One of the types that a binding answers to.
    struct Name {
        const std::type_info* type;
        Binding* binding;
        void* (*cast)(void*);
    };

    template <class T>
    Binder<T> Declare(std::function<void(Binding&)> build) {
        Binding& binding = bindings.emplace_back(std::move(build));
        if constexpr (requires(T & service) { service.Initialize(); }) {
            binding.initialize = [](void* self) { static_cast<T*>(self)->Initialize(); };
        }
        if constexpr (requires(T & service) { service.Tick(); }) {
            binding.tick = [](void* self) { static_cast<T*>(self)->Tick(); };
        }
        if constexpr (requires(T & service) { service.Dispose(); }) {
            binding.dispose = [](void* self) { static_cast<T*>(self)->Dispose(); };
        }
        return Binder<T>(*this, binding).template As<T>();
    }

    template <class T>
    T& Supply(T*) {
        return Get<T>();
    }
    template <class T>
    T* Supply(T**) {
        return Find<T>();
    }
    template <class T>
    std::vector<T*> Supply(std::vector<T*>*) {
        return All<T>();
    }

    static void* Instance(const Name& name);
    void* Resolve(const std::type_info& type, std::string_view id);
    std::vector<void*> ResolveAll(const std::type_info& type);
    [[noreturn]] static void Abort(std::string_view what, const std::type_info& type);

    SceneObject& root;
    Container* parent;
    std::deque<Binding> bindings;
    std::vector<Name> names;
    std::vector<std::shared_ptr<void>> owned;  ///< In the order built.
};

}  // namespace Engine
