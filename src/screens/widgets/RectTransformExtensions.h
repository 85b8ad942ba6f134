#pragma once

#include "engine/ui/RectTransform.h"

/// Each sets the distance of one edge inside its anchor, and leaves the other edges where they are.
namespace RectTransformExtensions {

inline void SetLeft(Engine::RectTransform& rect, float left) {
    rect.SetOffsetMin({left, rect.OffsetMin().y});
}
inline void SetRight(Engine::RectTransform& rect, float right) {
    rect.SetOffsetMax({-right, rect.OffsetMax().y});
}
inline void SetTop(Engine::RectTransform& rect, float top) {
    rect.SetOffsetMax({rect.OffsetMax().x, -top});
}
inline void SetBottom(Engine::RectTransform& rect, float bottom) {
    rect.SetOffsetMin({rect.OffsetMin().x, bottom});
}

}  // namespace RectTransformExtensions
