#pragma once

#include "creation/views/DragStep.h"

namespace Velmora::Scripts::SlimeCreation::View {

/// The decoration step: each drop scatters one pack, up to a limit.
class SelectDecorationStepController final : public DragStep<DragDecoration> {
public:
    Engine::Ref<Engine::Text> limitationLabel;
    int maxDecorationPack = 0;

    void Clear() override;

private:
    void OnEnable() override;
    void OnDropped(const Record& decoration) override;
    void SetPackCount(int count);

    int currentCountPack = 0;
};

}  // namespace Velmora::Scripts::SlimeCreation::View
