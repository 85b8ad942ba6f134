/*
 * Adds decoration packs to a running slime, dents it with a finger and checks that the pieces
 * follow the surface and disappear when cleared. Positions of pieces and vertices are recorded
 * before the finger lands, so that the shift of a piece can be compared with the shift of its
 * nearest vertex. A small separate test covers how an item's name becomes its id.
 */
#include "engine/input/SyntheticInput.h"
#include "play/decoration/MaterialSettingsBase.h"
#include "play/slime/MeshDeformer.h"
#include "support/ToyTest.h"

using namespace Engine;
using namespace Velmora::Scripts::Decoration;

namespace {

using PieceDecoratorTest = ToyTest;

TEST_F(PieceDecoratorTest, PacksAddUpHangBelowTheSurfaceRideItsVerticesAndAreCleared) {
    Show("pink_slime");
    const auto count = [](const char* id) {
        return size_t(Services().Get<DecorationManager>().GetPresetById(id)->count);
    };
    // Ids match whatever their case, and the unknown one adds nothing. The second call must add to
    // the first, not replace it.
    Host().AddDecorationToSlime({"STARS", "unknown"});
    Host().AddDecorationToSlime({"beads"});
    ASSERT_EQ(Running<SingleDecoration2D>().size(), count("stars"));
    ASSERT_EQ(Running<SingleDecoration3D>().size(), count("beads"));

    const MeshDeformer& slime = *Running<MeshDeformer>().at(0);
    const PieceDecorator& decorator = *Running<PieceDecorator>().at(0);
    const auto pieces = Running<SingleDecorationBase>();
    std::vector<Vec3> before;
    for (const auto* piece : pieces) before.push_back(piece->GetTransform().Position());
    const auto verticesBefore = slime.DisplacedVertices();
    SyntheticInput::FingerDown(1, {100, 300});
    Slide(1, {100, 300}, {400, 600}, 30);

    float furthest = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Looked up from the position before the dent. The index then serves both vertex lists,
        // old and new.
        const size_t vertex = decorator.FindNearVertex(before[i]);
        const Vec3 moved = pieces[i]->GetTransform().Position() - before[i];
        EXPECT_LT(glm::distance(moved, slime.DisplacedVertices()[vertex] - verticesBefore[vertex]), 1e-3f);
        EXPECT_TRUE(before[i].y < -1.4f && before[i].y > -69.6f) << before[i].y;
        furthest = std::max(furthest, glm::length(moved));
    }
    // Without a real dent the comparison above would hold for pieces that never move.
    EXPECT_GT(furthest, 0.5f);
    // Of equally near vertices the one with the lowest index, here 0, is taken.
    EXPECT_EQ(decorator.FindNearVertex({0.25f, 0.5f, 0}), 0u) << "a tie";

    Host().ClearAllDecoration();
    Frames();
    EXPECT_TRUE(Running<SingleDecorationBase>().empty());
}

TEST(MaterialSettingsBase, ItsIdSpellsOutPlusInLowerCase) {
    MaterialSettingsBase item;
    item.itemName = "Glitter+";
    EXPECT_EQ(item.GetId(), "glitterplus");
}

}  // namespace
