#pragma once

#include "content/config/UrlUtility.h"
#include "content/download/Storage.h"
#include "platform/cloud/StaticHostClient.h"

namespace Brenquil::CloudStorage::AWS {

/// Files at fixed addresses below one base. Ready from the start, and answers at once.
class AWSStorage final : public Tessavo::CloudStorage::IStorageProvider {
public:
    struct AWSStorageSettings {
        std::string url;
    };

    explicit AWSStorage(AWSStorageSettings settings) : settings(std::move(settings)) {}

    bool IsInit() const override { return true; }

    void GetDownloadUrl(const std::string& filePath, Answer successAction, Answer) override {
        const std::string path = Tessavo::ApplicationUtils::UrlUtility().CollectUrl(filePath);
        successAction(Platform::StaticHostClient::Join(settings.url, path));
    }

private:
    AWSStorageSettings settings;
};

}  // namespace Brenquil::CloudStorage::AWS
