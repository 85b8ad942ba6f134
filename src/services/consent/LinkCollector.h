#pragma once

#include <memory>
#include <string>

namespace Brenquil::Analytics::PrivacyPolicy {

/// The app's legal and sharing links, ready for the opener.
struct LinkCollector {
    std::string termsAndConditionsLink;
    std::string privacyPolicyLink;
    std::string licenseLink;
    std::string sharingAppLink;

    /// The deployer's links; a legal page that has none is the one shipped with the app.
    static std::shared_ptr<LinkCollector> FromSettings();

    const std::string& TermsAndConditionsLink() const { return termsAndConditionsLink; }
    const std::string& PrivacyPolicyLink() const { return privacyPolicyLink; }
    const std::string& LicenseLink() const { return licenseLink; }
    const std::string& SharingAppLink() const { return sharingAppLink; }
};

}  // namespace Brenquil::Analytics::PrivacyPolicy
