/*
 * Checks which renderers a camera's draw list takes in, how it groups them into batches and in
 * what order, and which ones cast shadows. The fixture's camera looks down from a height of 20, so
 * a lower tile is a farther one. BatchSizes builds a new list at each call and so sees the scene
 * as it stands at that moment.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/InstancedDraws.h"
#include "engine/render/MeshRenderer.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Looks straight down on the ground from -5 to 5 in z.
class DrawListTest : public testing::Test {
protected:
    DrawListTest()
    {
        camera.isOrthographic = true;
        camera.GetTransform().SetPosition({0, 20, 0});
        camera.GetTransform().SetEulerAngles({90, 0, 0});
    }

    static MeshRenderer& Tile(Vec3 position, std::shared_ptr<Material> material = Material::Standard())
    {
        MeshRenderer& tile = Spawn<MeshRenderer>(Mesh::Plane(), std::move(material));
        tile.GetTransform().SetPosition(position);
        return tile;
    }

    std::vector<size_t> BatchSizes() const
    {
        const DrawList list(camera);
        std::vector<size_t> sizes;
        for (const Batch& batch : list.Batches())
            sizes.push_back(batch.instances.size());
        return sizes;
    }

    Camera& camera = Spawn<Camera>();
};

TEST_F(DrawListTest, BatchesWhatIsInViewByMeshAndMaterial)
{
    std::vector<MeshRenderer*> column;
    for (int z = -50; z <= 50; ++z)
        column.push_back(&Tile({0, 0, z}));
    // Tile i lies at z = i - 50, so those from 45 to 55 are in view. That includes the two at the
    // edges, at z = -5 and 5, which are half inside.
    EXPECT_THAT(BatchSizes(), ElementsAre(11));

    column[50]->SetEnabled(false);
    column[51]->Object().SetActive(false);
    column[52]->Object().Destroy();
    column[0]->GetTransform().SetPosition({1, 0, 0});
    RunFrames();
    // Three of the 11 are gone, whether disabled, inactive or destroyed, and the tile from z = -50
    // has moved into view: 11 - 3 + 1 = 9.
    EXPECT_THAT(BatchSizes(), ElementsAre(9));

    column[48]->CopyMaterials().front()->SetColor("_GlowColor", Color::white);
    column[49]->propertyBlock.SetColor("_GlowColor", Color::white);
    column[47]->propertyBlock.SetColor("_GlowColor", Color::white);
    column[46]->propertyBlock.SetColor("_GlowColor", Color::black);
    // Tile 48 has a material of its own, 49 and 47 have equal blocks and share a batch, and 46 has
    // another block, which sets it apart even though black is the material's own value. The other
    // 5 stay together.
    EXPECT_THAT(BatchSizes(), testing::UnorderedElementsAre(5, 1, 2, 1));
    // CopyMaterials() gave tile 48 a copy, so the shared material keeps its colour.
    EXPECT_EQ(Material::Standard()->GetColor("_GlowColor"), Color::black);
}

TEST_F(DrawListTest, ChildrenAreOnTheirParentsLayer)
{
    SceneObject& stage = Scenes::Root().AddChild("Stage");
    stage.layer = 3;
    Tile({}).Object().SetParent(stage);

    // The mask has a bit for each layer: 1 stands for layer 0, and 1 << 3 for the stage's. The
    // tile's own layer is never set.
    camera.cullingMask = 1;
    EXPECT_THAT(BatchSizes(), IsEmpty());
    camera.cullingMask = 1 << 3;
    EXPECT_THAT(BatchSizes(), ElementsAre(1));
}

TEST_F(DrawListTest, KeepsTheShadowOfWhatIsOutOfView)
{
    // The direction points towards the sun. On the way down from a height of 4 the shadow moves 4
    // * 3 = 12 back along z, from 12 to 0, into the middle of the view.
    camera.lighting.sunDirection = {0, 1, 3};
    MeshRenderer& cloud = Tile({0, 4, 12});
    EXPECT_THAT(BatchSizes(), IsEmpty());
    EXPECT_EQ(DrawList(camera).ShadowCasters().size(), 1u);
    cloud.castsShadows = false;
    EXPECT_TRUE(DrawList(camera).ShadowCasters().empty());
}

TEST_F(DrawListTest, DrawsByQueueAndTransparentThingsFromTheBack)
{
    const auto glass = Material::Unlit();
    const auto onTop = glass->Copy();
    onTop->queue = RenderQueue::overlay;
    Tile({0, 0, 0}, onTop);
    Tile({0, 2, 0}, glass);
    Tile({0, 1, 0}, glass);
    Tile({0, 3, 0});

    const DrawList list(camera);
    std::vector<float> heights;
    // An instance holds its transform by rows, so [1].w is the offset in y.
    for (const Batch& batch : list.Batches())
        heights.push_back(batch.instances.front()[1].w);
    // The opaque tile comes first, then the glass from the lowest up, then the overlay, although
    // it is the farthest of all. The glass tiles share mesh and material but are not merged, as
    // that would lose their order.
    EXPECT_THAT(heights, ElementsAre(3, 1, 2, 0));
}

TEST_F(DrawListTest, AnInstancedDrawLastsOneFrame)
{
    InstancedDraws::Draw(Mesh::Plane(), Material::Standard(), std::vector<Mat4>(40));
    EXPECT_THAT(BatchSizes(), ElementsAre(40));
    // The draw has to be submitted again for every frame in which it should be seen.
    RunFrames();
    EXPECT_THAT(BatchSizes(), IsEmpty());
}

} // namespace
} // namespace sawline::test
