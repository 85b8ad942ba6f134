#pragma once

#include "engine/ui/RectTransform.h"

/// Widens a scroll view to the left, which brings the place where its columns come to rest near the left edge.
class TriggersLibraryScrollOffsetSetter final : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> offsetTargetParent;
    Engine::Ref<Engine::RectTransform> offsetTarget;

private:
    static constexpr float COLUMN_ROOM = 520;

    void Start() override { offsetTarget->SetOffsetMin({COLUMN_ROOM - offsetTargetParent->Size().x, 0}); }
};
