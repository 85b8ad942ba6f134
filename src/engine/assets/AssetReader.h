#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Math.h"

namespace Engine {

/// What a type's `Read` is given. It may run on any thread, and may read the fields with the JSON library's checked
/// accessors: a wrong type or a missing member fails the object.
class AssetReader {
public:
    AssetReader(Bundle& bundle, const std::string& name, const Json& fields)
        : bundle(bundle), name(name), fields(fields) {}

    const std::string& Name() const { return name; }
    const Json& Fields() const { return fields; }

    /// Another object of this bundle, or else a resource. An empty name gives null; a missing object fails this one.
    template <class T>
    std::shared_ptr<T> Load(const std::string& other) {
        if (other.empty()) return nullptr;
        Bundle* holder = bundle.Contains(other) ? &bundle : Resources::HolderOf(other);
        auto object = holder ? holder->Load<T>(other) : nullptr;
        if (!object) Fail(fmt::format("it needs the {} {}", T::TYPE, other));
        return object;
    }

    /// Decodes these objects of the bundle, or resources, side by side on up to `MOST_DECODING_THREADS`, so that
    /// `Load` then finds them decoded and the wait is the longest one's rather than their sum. What it gives, in the
    /// order of `names`, keeps them decoded meanwhile; a name that comes again is decoded once, and failures are left
    /// for `Load` to report.
    template <class T>
    std::vector<std::shared_ptr<T>> DecodeTogether(const std::vector<std::string>& names) {
        std::vector<std::string> distinct = names;
        std::ranges::sort(distinct);
        distinct.erase(std::ranges::unique(distinct).begin(), distinct.end());
        std::vector<std::shared_ptr<T>> decoded(distinct.size());
        std::atomic<size_t> next = 0;
        const auto decodeNext = [&] {
            for (size_t i; (i = next++) < distinct.size();) {
                Bundle* holder = bundle.Contains(distinct[i]) ? &bundle : Resources::HolderOf(distinct[i]);
                if (holder) decoded[i] = holder->Load<T>(distinct[i]);
            }
        };
        std::vector<std::jthread> helpers;
        for (size_t i = 1; i < std::min(distinct.size(), MOST_DECODING_THREADS); ++i) helpers.emplace_back(decodeNext);
        decodeNext();
        helpers.clear();  // Joins them.
        std::vector<std::shared_ptr<T>> inOrder;
        for (const std::string& name : names) {
            inOrder.push_back(decoded[size_t(std::ranges::lower_bound(distinct, name) - distinct.begin())]);
        }
        return inOrder;
    }
    /// Each holds what it decodes at its whole size until it is done.
    static constexpr size_t MOST_DECODING_THREADS = 4;

    /// Decodes a resource now, as the first of `Types` that it is, so that it is at hand later.
    template <class... Types>
    void Preload(const std::string& resource) {
        Bundle* holder = Resources::HolderOf(resource);
        if (!holder || !(holder->Load<Types>(resource) || ...)) WarnNotPreloaded(resource);
    }

    /// A file of the bundle. A missing or damaged one is empty, and fails the object.
    std::string File(const std::string& file);
    /// Before decoding: whether the bundle may take `bytes` more for this object (`Bundle::Reserve`).
    bool Reserve(size_t bytes) { return bundle.Reserve(name, bytes); }

    /// Up to four numbers from the member `key` of `object`; those that it lacks come from `fallback`.
    static Vec4 Vector(const Json& object, const std::string& key, Vec4 fallback);

    /// Discards whatever `Read` returns. The first reason is the one logged.
    std::nullptr_t Fail(std::string reason);
    const std::string& Error() const { return error; }

private:
    void WarnNotPreloaded(const std::string& resource) const;

    Bundle& bundle;
    const std::string& name;
    const Json& fields;
    std::string error;
};

}  // namespace Engine
