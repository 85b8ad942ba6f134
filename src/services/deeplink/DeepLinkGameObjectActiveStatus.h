/*
 * Shows or hides the target by the stored deep link value: the base applies the default, then the
 * matching variant over it, if any.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "services/deeplink/DeepLinkBaseClassBehaviour.h"

struct ActiveStatusVariant {
    std::string value;
    bool isActive = true;
};

class DeepLinkGameObjectActiveStatus final : public DeepLinkBaseClassBehaviour<ActiveStatusVariant> {
public:
    Engine::Ref<Engine::SceneObject> target;

private:
    void Apply(const ActiveStatusVariant& variant) override { target->SetActive(variant.isActive); }
};
