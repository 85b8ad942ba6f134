/*
 * Sets the height of a scroll list's content from its items, on enabling and again whenever the
 * translator reports a resize.
 */
#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/UiComponent.h"

/// Tells of every change to its rectangle's size.
class ContentSizeFitterEventTranslator final : public Engine::UiComponent {
public:
    Engine::Callback<> OnContentSizeFitterResized;

    void OnRectChanged() override { OnContentSizeFitterResized(); }
};

/// Sizes the content of a hand-made scroll list, whose items hang from its top.
class ScrollContrentSizeFitter final : public Engine::Component {
public:
    Engine::Ref<ContentSizeFitterEventTranslator> contentSizeFitterEventTranslator;
    Engine::Ref<Engine::RectTransform> scrollContent;
    std::vector<Engine::Ref<Engine::RectTransform>> scrollItems;
    float bottomOffset = 10;

    void ResizeContent() {
        float height = bottomOffset;
        // Items below the top have a negative y, so subtracting it adds height. A single item 300
        // high at -20 gives 10 + 300 + 20 = 330.
        for (const auto& item : scrollItems) height += item->Size().y - item->AnchoredPosition().y;
        scrollContent->SetSizeDelta({scrollContent->SizeDelta().x, height});
    }

private:
    void Awake() override {
        contentSizeFitterEventTranslator->OnContentSizeFitterResized = {this, &ScrollContrentSizeFitter::ResizeContent};
    }

    void OnEnable() override {
        // Drops any earlier scroll offset, so the list starts from the same place each time it is
        // shown.
        scrollContent->SetAnchoredPosition({0, 0});
        ResizeContent();
    }
};
