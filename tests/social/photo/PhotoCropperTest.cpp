/*
 * Checks the texture scale and offset that fit square, tall and wide photos to the slime.
 */
#include "social/photo/PhotoCropper.h"

#include <gtest/gtest.h>

TEST(PhotoCropper, CoversTheSlimeWithTheMiddleOfAPhotoOfAnyShape) {
    // A 3:4 photo is used whole at scale 2. Of 500 by 500, 375 columns are used, or 0.75, giving
    // 1.5 across and an offset of (1 - 0.75) / 2 = 0.125.
    const std::pair<glm::ivec2, Engine::Vec4> cases[] = {{{500, 500}, {1.5f, 2, 0.125f, 0}},
                                                         {{300, 400}, {2, 2, 0, 0}},
                                                         {{900, 1600}, {2, 1.5f, 0, 0.125f}},
                                                         {{1600, 900}, {0.84375f, 2, 0.2890625f, 0}}};
    for (const auto& [size, scaleAndOffset] : cases) {
        Engine::Material material;
        PhotoCropper::ScaleMainTexture(material, size.x, size.y);
        EXPECT_LT(glm::distance(material.GetVector("_MainTex_ST"), scaleAndOffset), 1e-5f) << size.x << "x" << size.y;
    }
}
