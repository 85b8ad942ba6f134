/*
 * Smooths a four-sided tent once with each method and compares the result with values worked out
 * by hand.
 */
#include "engine/render/MeshSmoother.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(MeshSmoother, LaplacianFlattensASpikeAndHumphreyKeepsMoreOfTheShape) {
    const std::vector<Vec3> tent{{0, 3, 0}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {9, 9, 9}};
    const std::vector<uint32_t> triangles{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1};
    MeshSmoother smoother(tent.size(), triangles);

    auto flattened = tent;
    smoother.Laplacian(flattened, 1);
    EXPECT_EQ(flattened[0], Vec3(0));
    // This foot's neighbours are the tip and two feet: (3 + 0 + 0) / 3 = 1.
    EXPECT_EQ(flattened[1], Vec3(0, 1, 0));
    EXPECT_EQ(flattened[5], tent[5]) << "a vertex without neighbours stays";

    auto kept = tent;
    smoother.Humphrey(kept, 1, 0.8f, 0.25f);
    // Laplacian moved the tip by -3 and the feet by 1; a quarter of a vertex's own shift and three
    // quarters of its neighbours' mean are taken back.
    EXPECT_FLOAT_EQ(kept[0].y, 0 - (0.25f * -3 + 0.75f * 1));
    EXPECT_FLOAT_EQ(kept[1].x, 0.25f);
}
