#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct Device;

class ITelephony {
public:
    static constexpr int SIM_ABSENT = 1;
    static constexpr int SIM_READY = 5;

    virtual ~ITelephony() = default;

    virtual int GetSimState() = 0;
    /// Returns whether the composer was started; what the person does in it is never known.
    virtual bool ComposeSms(const std::vector<std::string>& numbers, const std::string& body) = 0;
};

/// Hands an `sms:` address to the opener. The SIM counts as ready when the desktop has a program for such addresses.
class OpenerTelephony final : public ITelephony {
public:
    OpenerTelephony(Device& device, std::optional<int> simState) : device(device), simState(simState) {}

    int GetSimState() override;
    bool ComposeSms(const std::vector<std::string>& numbers, const std::string& body) override;

private:
    Device& device;
    std::optional<int> simState;  ///< Empty until looked up.
};

}  // namespace Platform
