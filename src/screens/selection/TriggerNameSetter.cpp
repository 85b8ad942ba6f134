/*
 * Subscribes to the preview controller while enabled, looks up the localized name for the trigger
 * id it raises, and spreads that name over one or two text lines. A controller set beforehand is
 * kept. When none was set and the container finds none, the component simply gets no updates.
 */
#include "screens/selection/TriggerNameSetter.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/text/Utf8.h"
#include "screens/selection/TriggerPreviewController.h"
#include "services/localization/LocalizationKeys.h"

namespace {

void Write(const TriggerNameSetter::Line& line, const std::string& words) {
    line.object->SetActive(true);
    line.slimeText->SetText(words);
    if (line.backLabel) line.backLabel->SetText(words);
}

}  // namespace

void TriggerNameSetter::SetName(const std::string& triggerId) {
    const std::string name = LocalizationKeys::TriggerName(triggerId);
    if (name.empty()) return Engine::Log::Warning("can't find trigger localized name");

    size_t separator = name.find('\n');
    // Characters are counted after decoding, so a name in a multi-byte script isn't taken for
    // longer than it looks.
    const bool isLong = std::ssize(Engine::Utf8::Decode(name)) > charactersCountToTransfer;
    // A line break in the name wins over the length rule. With a limit of 10, "Glow in dark" (12
    // characters) becomes "Glow" and "in dark", while a long name without a blank stays whole.
    if (separator == name.npos && isLong) separator = name.find(' ');

    Write(firstLine, name.substr(0, separator));
    // `substr(0, npos)` above has already written the whole name. The second line may still be
    // active from an earlier one.
    if (separator == name.npos) return secondLine.object->SetActive(false);
    Write(secondLine, name.substr(separator + 1));
}

void TriggerNameSetter::Inject(Engine::Container& container) {
    if (!triggerPreviewController) triggerPreviewController = container.Find<TriggerPreviewController>();
}

void TriggerNameSetter::OnEnable() {
    if (triggerPreviewController) triggerPreviewController->OnPreviewUpdated.Add(this, &TriggerNameSetter::SetName);
}

void TriggerNameSetter::OnDisable() {
    if (triggerPreviewController) triggerPreviewController->OnPreviewUpdated.Remove(this);
}
