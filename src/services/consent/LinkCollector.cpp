/*
 * Fills the collector from the current deployment settings, with a bundled page in place of a
 * missing legal link.
 */
#include "services/consent/LinkCollector.h"

#include "app/files/AppFilesManager.h"
#include "app/startup/DeploymentSettings.h"
#include "engine/net/Http.h"

namespace Brenquil::Analytics::PrivacyPolicy {
namespace {

using Velmora::DeploymentSettings;

/// The page that ships, unless the settings name another.
std::string PageLink(const std::string& link, const std::string& page) {
    if (!link.empty()) return link;
    // For the page "terms" the path ends in "/pages/terms.html".
    return Engine::Http::FileUrl(Tessavo::ApplicationUtils::AppFilesManager::AssetsPath() + "/pages/" + page + ".html");
}

}  // namespace

std::shared_ptr<LinkCollector> LinkCollector::FromSettings() {
    const auto& links = DeploymentSettings::Current().links;
    // The sharing link has no bundled page to fall back on, so it stays empty when the settings
    // leave it empty.
    return std::make_shared<LinkCollector>(PageLink(links.terms, "terms"), PageLink(links.privacy, "privacy"),
                                           PageLink(links.license, "license"), links.shareApp);
}

}  // namespace Brenquil::Analytics::PrivacyPolicy
