#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/render/Bitmap.h"

namespace Platform {

struct Device;

/// Hands a picture to somewhere outside the app. Main thread.
class IShareSheet {
public:
    /// Once for each `Share`: whether the picture went anywhere.
    Engine::Event<bool> Completed;

    virtual ~IShareSheet() = default;

    /// `targetApp` is the package to aim for, or empty to let the person choose.
    virtual void Share(const Engine::Bitmap& picture, const std::string& targetApp) = 0;
};

/// A system sheet that saves the picture to the pictures folder or hands it to the opener. It knows no target apps.
class FolderShareSheet final : public IShareSheet, public Engine::Tracked {
public:
    /// `handOverFolder` is one of the app's own, where the opener finds the file.
    FolderShareSheet(Device& device, std::string picturesFolder, std::string handOverFolder)
        : device(device), picturesFolder(std::move(picturesFolder)), handOverFolder(std::move(handOverFolder)) {}

    void Share(const Engine::Bitmap& picture, const std::string& targetApp) override;

private:
    bool Save(const Engine::Bitmap& picture) const;
    bool HandOver(const Engine::Bitmap& picture) const;

    Device& device;
    std::string picturesFolder;
    std::string handOverFolder;
};

}  // namespace Platform
