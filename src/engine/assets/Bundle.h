#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Json.h"

struct zip;

namespace Engine {

class AssetReader;

/// A zip of named, typed objects: "manifest.json" describes each, and names the files that hold their bulk.
///
/// A type `T` can be loaded when it has `T::TYPE`, its name in manifests, and `T::Read(AssetReader&)`, which gives a
/// shared pointer or null. Any thread may load. An object is decoded once, and lives on with whoever still holds it.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    using Opened = Result<std::shared_ptr<Bundle>>;

    static Opened Open(const std::string& path);
    /// Opens on a loading thread and answers on the main thread in a later frame. `thenInBackground` is given the
    /// opened bundle on that thread first, so that what it loads is ready when the answer comes.
    static void OpenAsync(std::string path, Callback<Opened> done, std::function<void(Bundle&)> thenInBackground = {});
    /// Whether these bytes are a bundle with every file whole.
    static Result<> Verify(std::string_view bytes);

    Bundle(zip* archive, std::unique_ptr<Json> objects);
    ~Bundle();

    bool Contains(const std::string& name) const;
    /// The objects of one type, in the manifest's order.
    std::vector<std::string> Names(std::string_view type) const;

    /// Null when it is missing or of another type, and, with an error logged, when it is damaged.
    template <class T>
    std::shared_ptr<T> Load(const std::string& name) {
        const Decoder decode = [](AssetReader& reader) -> std::shared_ptr<void> { return T::Read(reader); };
        return std::static_pointer_cast<T>(Load(name, T::TYPE, decode));
    }

    /// Decodes in the background, and answers on the main thread in a later frame.
    template <class T>
    void LoadAsync(std::string name, Callback<std::shared_ptr<T>> done) {
        const auto load = [self = shared_from_this(), name] { return self->Load<T>(name); };
        const auto answer = [done](std::shared_ptr<void> object) { done(std::static_pointer_cast<T>(object)); };
        InBackground(load, {done.GetOwner(), answer});
    }

    /// The most that the objects of one bundle may take once decoded, in bytes: what a bundle from outside can cost.
    static constexpr size_t MAX_DECODED_BYTES = size_t(96) << 20;
    /// Counts what decoding an object will take, once per object, before it is decoded. False, with nothing counted,
    /// when that would take the bundle past `MAX_DECODED_BYTES`. Any thread.
    bool Reserve(const std::string& name, size_t bytes);

    /// Forgets the decoded objects that nobody else holds, and tells whether there were any.
    bool UnloadUnused();

    /// For the frame loop: joins the loading threads.
    static void StopLoading();

private:
    friend class AssetReader;
    using Decoder = std::shared_ptr<void> (*)(AssetReader&);

    std::shared_ptr<void> Load(const std::string& name, std::string_view type, Decoder decode);
    static void InBackground(std::function<std::shared_ptr<void>()> load, Callback<std::shared_ptr<void>> done);

    zip* const archive;
    const std::unique_ptr<const Json> objects;
    std::mutex mutex;  ///< Guards the archive, `decoded` and `reserved`, and is not held while decoding.
    std::map<std::string, std::shared_ptr<void>> decoded;
    std::map<std::string, size_t>
        reserved;  ///< By object: a decoded object that is freed and decoded again counts once.
    size_t reservedBytes = 0;
};

}  // namespace Engine
