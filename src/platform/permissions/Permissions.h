#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace Platform {

struct Device;

enum class Permission { Denied = 0, Granted = 1, ShouldAsk = 2 };

/// What the person lets the app reach. Main thread.
class IPermissions {
public:
    static constexpr const char* GALLERY = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* READ_CONTACTS = "android.permission.READ_CONTACTS";
    static constexpr const char* READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";

    using Answers = Engine::Callback<const std::vector<Permission>&>;

    virtual ~IPermissions() = default;

    virtual Permission Check(const std::string& permission) const = 0;
    /// Asks about those that are still open, and answers once, for each in the order given.
    virtual void Request(std::vector<std::string> permissions, Answers answers) = 0;
    /// The page of the system's settings where a refusal can be taken back.
    virtual void OpenAppSettings() = 0;
};

/// Asks with system sheets and remembers in the preferences. The gallery starts granted.
class SheetPermissions final : public IPermissions {
public:
    explicit SheetPermissions(Device& device) : device(device) {}

    Permission Check(const std::string& permission) const override;
    void Request(std::vector<std::string> permissions, Answers answers) override;
    void OpenAppSettings() override;

private:
    Device& device;
};

}  // namespace Platform
