#pragma once

#include <memory>
#include <string>

#include "engine/assets/Resources.h"

namespace Engine {

/// A resource that is decoded only when it is asked for, or else an asset that is already at hand.
template <class T>
class LazyAsset {
public:
    LazyAsset() = default;
    explicit LazyAsset(std::string name, std::shared_ptr<T> asset = nullptr)
        : name(std::move(name)), asset(std::move(asset)) {}

    const std::string& Name() const { return name; }
    std::shared_ptr<T> Get() const { return asset || name.empty() ? asset : Resources::Load<T>(name); }

private:
    std::string name;
    std::shared_ptr<T> asset;
};

}  // namespace Engine
