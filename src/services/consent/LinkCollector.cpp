#include "services/consent/LinkCollector.h"

#include "app/files/AppFilesManager.h"
#include "app/startup/DeploymentSettings.h"
#include "engine/net/Http.h"

namespace Brenquil::Analytics::PrivacyPolicy {
namespace {

using Velmora::DeploymentSettings;

std::string PageLink(const std::string& page) {
    const std::string link = DeploymentSettings::Text("links." + page);
    if (!link.empty()) return link;
    return Engine::Http::FileUrl(Tessavo::ApplicationUtils::AppFilesManager::AssetsPath() + "/pages/" + page + ".html");
}

}  // namespace

std::shared_ptr<LinkCollector> LinkCollector::FromSettings() {
    return std::make_shared<LinkCollector>(PageLink("terms"), PageLink("privacy"), PageLink("license"),
                                           DeploymentSettings::Text("links.shareApp"));
}

}  // namespace Brenquil::Analytics::PrivacyPolicy
