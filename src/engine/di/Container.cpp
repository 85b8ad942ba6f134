/*
 * Builds services when first asked for and keeps each instance in its binding, so names that share
 * a binding share the instance. BuildEager has to come before Initialize, Tick and Dispose, which
 * pass on instances without building them. Dispose goes through the bindings in reverse.
 */
#include "engine/di/Container.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace Engine {

Container::Container(SceneObject& root, Container* parent) : root(root), parent(parent) {
    root.context = this;
}

Container::~Container() {
    while (!owned.empty()) owned.pop_back();  // A service goes before those that it was built from.
}

void Container::BuildEager() {
    for (size_t i = 0; i < names.size(); ++i) {
        const Binding& binding = *names[i].binding;
        // A binding with any hook is built even when not marked eager, so that its hook gets an
        // instance.
        if (binding.eager || binding.initialize || binding.tick || binding.dispose) Instance(names[i]);
    }
}

void Container::Initialize() {
    for (const Binding& binding : bindings) {
        if (binding.initialize) binding.initialize(binding.instance);
    }
}

void Container::Tick() {
    for (const Binding& binding : bindings) {
        if (binding.tick) binding.tick(binding.instance);
    }
}

void Container::Dispose() {
    for (auto binding = bindings.rbegin(); binding != bindings.rend(); ++binding) {
        if (binding->dispose) binding->dispose(binding->instance);
    }
}

void* Container::Instance(const Name& name) {
    Binding& binding = *name.binding;
    if (!binding.instance) {
        // The mark is still set if a build leads back to its own binding, which would otherwise
        // recurse without end.
        if (std::exchange(binding.building, true)) Abort("A ring of needs runs through", *name.type);
        binding.build(binding);
        binding.building = false;
    }
    return name.cast(binding.instance);
}

void* Container::Resolve(const std::type_info& type, std::string_view id) {
    for (const Name& name : names) {
        // The first match wins, and this level's names come before the parent's.
        if (*name.type == type && name.binding->id == id) return Instance(name);
    }
    return parent ? parent->Resolve(type, id) : nullptr;
}

// Ids are ignored, and matches here do not hide the parent's, which follow them.
std::vector<void*> Container::ResolveAll(const std::type_info& type) {
    std::vector<void*> all;
    for (const Container* level = this; level; level = level->parent) {
        for (const Name& name : level->names) {
            if (*name.type == type) all.push_back(Instance(name));
        }
    }
    return all;
}

void Container::Abort(std::string_view what, const std::type_info& type) {
    // Turns printing on so that the reason shows before the process ends.
    Log::SetEnabled(true);
    Log::Error("{} {}", what, type.name());
    std::abort();
}

}  // namespace Engine
