#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Builds a subtree under a parent, fills its components' fields, and returns the one that stands for it.
template <class T>
using Template = std::function<T&(SceneObject& parent)>;

/// Components added during its life are injected and woken together when the outermost scope ends.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
};

/// Runs a template. What it returns is injected and, if active, awake.
template <class Builder>
decltype(auto) Instantiate(const Builder& builder, SceneObject& parent) {
    const BuildScope scope;
    return builder(parent);
}

}  // namespace Engine
