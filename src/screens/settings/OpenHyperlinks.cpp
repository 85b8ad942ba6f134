/*
 * Finds the link under a click or a selection and passes its id to the device's opener. Only
 * clicks are reported to analytics, and that happens before the link opens.
 */
#include "screens/settings/OpenHyperlinks.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "platform/device/Device.h"
#include "platform/device/Opener.h"

using namespace Engine;

namespace Brenquil::ForLinks {

void OpenHyperlinks::OnPointerClick(const PointerEvent& event) {
    Log::Info("OnPointerClick");
    const auto link = text->LinkAt(event.position);
    if (!link) return Log::Info("OnPointerClick linkIndex == -1");
    Log::Info(" OnPointerClick linkIndex != -1");

    if (buttonNameParam && hyperLinkClickEvent) {
        // In a window named "Settings", a link reading "Terms" gives "Settings_Terms_Link".
        // Without a window name it gives "_Terms_Link".
        buttonNameParam->Value = fmt::format("{}_{}_Link", windowNameParam ? windowNameParam->Value : "", link->words);
        hyperLinkClickEvent->SendEventImmediately();
    }
    device->opener->Open(link->id);
}

void OpenHyperlinks::OnSelect(const PointerEvent& event) {
    Log::Info("OnSelect");
    if (event.hovered) return;  // Selected by a press, whose click will open the link.
    // A selection that did not come from a press is matched against the mouse's current position,
    // not the event's.
    const auto link = text->LinkAt(Input::MousePosition());
    if (!link) return;
    Log::Info("OnSelect linkIndex != -1");
    device->opener->Open(link->id);
}

}  // namespace Brenquil::ForLinks
