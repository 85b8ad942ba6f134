#pragma once

#include "screens/widgets/IAvailable.h"
#include "services/analytics/AnalyticEventParam.h"

class SelectTriggerController;

/// Shows the photo slime's own controls only while it is being played and has a photo.
class PhotoSlimeInGameScreenElementsController final : public Engine::Component {
public:
    std::vector<Engine::Ref<IAvailable>> photoTriggerUIElements;
    std::shared_ptr<Tessavo::Analytics::AnalyticEventStringParam> lastActivatedTriggerId;

    void ChangePhotoSlimeElementsAvailability(bool isAvailible);

private:
    void Inject(Engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    SelectTriggerController* selectTriggerController = nullptr;
};
