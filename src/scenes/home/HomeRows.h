#pragma once

#include "screens/home/HomeScreenController.h"

namespace Velmora {

/// Every built-in trigger, once, in the rows of the home tab.
Scripts::GUI::HomeScreenController::Settings HomeRows();

}  // namespace Velmora
