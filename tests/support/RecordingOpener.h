#pragma once

#include "platform/device/Device.h"
#include "platform/device/Opener.h"

/// Takes the device's opener's place, and keeps what it is given.
struct RecordingOpener final : Platform::IOpener {
    static RecordingOpener& Install(Platform::Device& device) {
        const auto opener = std::make_shared<RecordingOpener>();
        device.opener = opener;
        return *opener;
    }

    bool Open(const std::string& address) override {
        addresses.push_back(address);
        return true;
    }

    std::vector<std::string> addresses;
};
