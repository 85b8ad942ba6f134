#pragma once

#include <string>

#include "engine/scene/Component.h"

class TouchHandlerBase;

/// One of a host's two trigger objects: the picture or the slime.
class TriggerBase : public Engine::Component {
public:
    std::string id;  ///< Of the trigger that it showed last.
    Engine::Ref<TouchHandlerBase> touchHandlerBase;
};
