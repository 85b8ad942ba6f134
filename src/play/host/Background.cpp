/*
 * Puts a picture's sprite and tint on the image, then passes the same settings on to the touch
 * handler.
 */
#include "play/host/Background.h"

#include "content/settings/TriggerSettings.h"
#include "engine/ui/Image.h"
#include "play/sound/TouchHandlerBase.h"

void Background::InitWithTriggerSettings(const TriggerSettings& settings) {
    const auto& picture = *settings.InGameSettingsAs<TriggerInGameSettings2D>();
    backgroundImage->SetSprite(picture.inGameImage);
    backgroundImage->SetColor(picture.imageColor);
    touchHandlerBase->InitWithTriggerSettings(settings);
}
