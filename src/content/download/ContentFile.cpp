/*
 * Decides by name which files may be fetched, and by content whether their bytes may be used.
 * Check sends whatever is not text to the bundle verifier, and puts a text through tests of size,
 * encoding and then format. The functions keep no state between calls.
 */
#include "content/download/ContentFile.h"

#include <nlohmann/json.hpp>

#include "app/files/AppConstants.h"
#include "app/values/Extension.h"
#include "content/catalogue/TriggersDataConfig.h"
#include "content/config/AssetsConfig.h"
#include "content/config/BundlesConfig.h"
#include "engine/assets/Bundle.h"
#include "engine/text/Localization.h"
#include "platform/storage/Files.h"

namespace Tessavo::BundlesSystem::ContentFile {
namespace {

using Engine::Failure;
using Engine::Result;

constexpr std::string_view LOCALIZATION_NAME = "localization.txt";

/// A server's own JSON, such as an error report, would otherwise pass as a configuration with nothing in it.
template <class Config>
Result<> CheckConfig(const std::string& text, const Engine::Json& document, const char* listKey) {
    // A root that is not an object contains no key, so a bare array or number is refused here too.
    if (!document.contains(listKey)) return Failure{std::string("It has no ") + listKey};
    if (const auto config = Config::Parse(text); !config) return Failure{config.Error()};
    return {};
}

Result<> CheckJson(std::string_view name, const std::string& text) {
    // This parse, bounded in members, comes first, so a configuration's own Parse only runs on a
    // text that has passed it.
    const auto document = Engine::ParseJson(text, Engine::MAX_FETCHED_MEMBERS);
    if (!document) return Failure{document.Error()};
    if (name == AssetsConfig::FILE_NAME) return CheckConfig<AssetsConfig>(text, *document, "AllDynamicContent");
    if (name == BundlesConfig::FILE_NAME) return CheckConfig<BundlesConfig>(text, *document, "AllBundlesInfoList");
    if (name == TriggersDataConfig::FILE_NAME)
        return CheckConfig<TriggersDataConfig>(text, *document, "triggerSettings");
    // JSON under another name only has to parse.
    return {};
}

}  // namespace

bool IsText(std::string_view name) {
    return name.ends_with(FileExtensions::JSON) || name.ends_with(FileExtensions::CSV) ||
           name.ends_with(FileExtensions::TXT);
}

bool IsReadText(std::string_view name) {
    return name == AssetsConfig::FILE_NAME || name == BundlesConfig::FILE_NAME ||
           name == TriggersDataConfig::FILE_NAME || name == LOCALIZATION_NAME;
}

bool IsFetchable(std::string_view name) {
    // A text must be one of those the app reads, whatever its extension: "notes.txt" is refused.
    return Platform::Files::IsPlainName(name) &&
           (IsReadText(name) || (!IsText(name) && name.ends_with(BundlesConfig::BUNDLE_EXTENSION)));
}

Result<> Check(std::string_view name, const std::string& bytes) {
    if (!IsText(name)) return Engine::Bundle::Verify(bytes);
    // The size is tested first, so the scans below never run over a longer text.
    if (bytes.size() > MAX_TEXT_BYTES) return Failure{"It is too large for a text"};
    if (!ApplicationUtils::Extension::IsUtf8(bytes)) return Failure{"It is not UTF-8 text"};
    if (name.ends_with(FileExtensions::JSON)) return CheckJson(name, bytes);
    if (name == LOCALIZATION_NAME) return Engine::Localization::CheckCsv(bytes);
    // Other CSV and TXT files need only the size and encoding tests.
    return {};
}

}  // namespace Tessavo::BundlesSystem::ContentFile
