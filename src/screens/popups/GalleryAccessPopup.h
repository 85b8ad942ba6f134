/*
 * Gives the behaviour of SettingsAccessPopup a type of its own.
 */
#pragma once

#include "screens/popups/SettingsAccessPopup.h"

class GalleryAccessPopup final : public SettingsAccessPopup {};
