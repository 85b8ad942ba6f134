/*
 * Swaps the target's sprite by the stored deep link value; only the default and the variant that
 * matches have theirs fetched.
 */
#pragma once

#include "engine/assets/LazyAsset.h"
#include "engine/ui/Image.h"
#include "services/deeplink/DeepLinkBaseClassBehaviour.h"

struct ImageVariant {
    std::string value;
    Engine::LazyAsset<Engine::Sprite> sprite;
};

class DeepLinkReplaceImage final : public DeepLinkBaseClassBehaviour<ImageVariant> {
public:
    Engine::Ref<Engine::Image> target;

private:
    void Apply(const ImageVariant& variant) override { target->SetSprite(variant.sprite.Get()); }
};
