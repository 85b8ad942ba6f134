#pragma once

#include <string>
#include <vector>

namespace Platform {

/// Hands an address to whatever the user has for it: the browser, the store, the message composer, a viewer.
class IOpener {
public:
    virtual ~IOpener() = default;

    /// Takes an `http`, `https` or `sms` address, or one of the app's own files by path or `file` address.
    /// Returns whether it was handed over.
    virtual bool Open(const std::string& address) = 0;
};

class ProgramOpener final : public IOpener {
public:
    /// With no program, nothing opens.
    ProgramOpener(std::string program, std::vector<std::string> ownFolders);

    bool Open(const std::string& address) override;

private:
    bool IsAllowed(const std::string& address) const;

    std::string program;
    std::vector<std::string> ownFolders;
};

}  // namespace Platform
