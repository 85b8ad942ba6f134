#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Tessavo::CloudStorage {

/// Finds the address of a content file. Everything is raised and answered on the main thread, at once or later. A
/// provider that is not ready yet may hold a request until it is, or answer it with a failure.
class IStorageProvider {
public:
    using Answer = Engine::Callback<const std::string&>;

    Engine::Event<> Ready;

    virtual ~IStorageProvider() = default;

    virtual bool IsInit() const = 0;
    virtual void GetDownloadUrl(const std::string& filePath, Answer successAction, Answer failAction) = 0;
};

/// Stands for the first provider. With none, it is never ready and every request fails at once.
class Storage {
public:
    explicit Storage(const std::vector<IStorageProvider*>& providers)
        : provider(providers.empty() ? nullptr : providers.front()) {}

    bool IsInit() const { return provider && provider->IsInit(); }

    void SubscribeToUpdateStatus(Engine::Callback<> handler) {
        if (provider) provider->Ready.Add(std::move(handler));
    }
    void UnSubscribeToUpdateStatus(const Engine::Tracked* owner) {
        if (provider) provider->Ready.Remove(owner);
    }

    void GetDownloadUrl(const std::string& filePath, IStorageProvider::Answer successAction,
                        IStorageProvider::Answer failAction) {
        if (!provider) return failAction("There is no storage");
        provider->GetDownloadUrl(filePath, std::move(successAction), std::move(failAction));
    }

private:
    IStorageProvider* provider;
};

}  // namespace Tessavo::CloudStorage
