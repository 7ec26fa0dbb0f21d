/*
 * Checks models built from JSON shapes: loading, building scene objects, sharing and releasing
 * meshes, shadow casters, the geometry of single shapes and the messages for broken files. The
 * shape tests put their own JSON in place of the nugget's first shape through ModelWithShape.
 * VolumeOf then measures the result, which tells at once whether a mesh is closed, faces outwards
 * and has the right size.
 */
#include "engine/render/model/Model.h"

#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

// Positive only if the triangles face outwards and leave no gaps.
float VolumeOf(const Geometry& geometry)
{
    float volume = 0;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return geometry.vertices[geometry.indices[i + n]]; };
        // Points along the outward normal if the corners run the right way round, and is twice as
        // long as the triangle's area.
        const Vec3 area = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GT(glm::dot(area, corner(0).normal), 0);
        // Adds up the signed volumes of tetrahedra between each triangle and one common point. The
        // shift by 5 makes no difference to a closed mesh, whose area vectors cancel out, but it
        // changes the sum when a face is missing.
        volume += glm::dot(corner(0).position + 5.0f, area) / 6;
    }
    return volume;
}

const Model& ModelWithShape(std::string_view shape)
{
    // Must come before the load, which reads the replaced shape. Bad shapes make this function
    // throw.
    Assets::Override("nugget.shapes.0", JsonValue::Parse(shape));
    return Model::Load("showcase/nugget");
}

TEST(Model, EveryFileLoads)
{
    for (const std::string& name : Assets::List("models"))
        EXPECT_NO_THROW(Model::Load(name)) << name;
}

TEST(Model, BuildsItsNodesAndSharesMeshesPerPalette)
{
    SceneObject& first = Model::Load("showcase/mill").Build(Scenes::Root());
    SceneObject& second = Model::Load("showcase/mill").Build(Scenes::Root());
    const MeshRenderer& sails = first.GetDescendant("Sails").Get<MeshRenderer>();
    // Compares pointers: both builds show the very same mesh.
    EXPECT_EQ(sails.mesh, second.GetDescendant("Sails").Get<MeshRenderer>().mesh);
    EXPECT_GT(sails.GetTransform().Position().y, 1);
    // AsMesh() joins the body and the sails into one mesh, so their triangles add up.
    EXPECT_EQ(Model::Load("showcase/mill").AsMesh()->TriangleCount(),
              first.Get<MeshRenderer>().mesh->TriangleCount() + sails.mesh->TriangleCount());

    const Color pink = Color::FromHex(0xff00ff);
    const auto hasPink = [pink](const Model& model) {
        return std::ranges::count(model.AsMesh()->Submeshes()[0].vertices, pink, &Vertex::color) > 0;
    };
    EXPECT_TRUE(hasPink(Model::Load("showcase/mill", {{"wood", pink}})));
    // A palette must not leak into the model loaded without one.
    EXPECT_FALSE(hasPink(Model::Load("showcase/mill")));
}

TEST(Model, OneThatNothingShowsGoesWhenTheNextSceneBegins)
{
    Scenes::Register({{"Boot", [](SceneObject&) {}}, {"Level", [](SceneObject&) {}}});
    Scenes::LoadNow(0);
    // Three models go into the scene change: the mill has an object under the kept root, the
    // nugget's mesh is held by a shared pointer, and the pine is watched by a weak one, which
    // keeps nothing alive. So just the pine may go.
    Model::Load("showcase/mill").Build(Scenes::KeptRoot());
    const std::shared_ptr<const Mesh> heldNugget = Model::Load("showcase/nugget").AsMesh();
    const std::weak_ptr<const Mesh> wholeMill = Model::Load("showcase/mill").AsMesh();
    const std::weak_ptr<const Mesh> leftPine = Model::Load("showcase/pine").AsMesh();

    Scenes::LoadNow(1);
    Model::Load("showcase/mill");
    EXPECT_FALSE(wholeMill.expired()) << "the sails in a kept object still show the mill";
    EXPECT_EQ(Model::Load("showcase/nugget").AsMesh(), heldNugget);
    EXPECT_TRUE(leftPine.expired());
    // A model that was let go is built anew on the next load.
    EXPECT_GT(Model::Load("showcase/pine").AsMesh()->TriangleCount(), 0);
}

TEST(Model, CastsShadowsWithPlainerShapesAndWithoutItsSmallestDetails)
{
    // Slot 0 is round, slot 1 square, slot 2 a speck, slot 3 a speck made three times larger.
    const Mesh& mesh = *ModelWithShape(R"({"group": [
        {"cylinder": [1, 1], "sides": 12}, {"cone": [1, 1], "sides": 4, "at": [3, 0, 0], "material": 1},
        {"box": 0.1, "at": [0, 2, 0], "material": 2},
        {"group": [{"box": 0.1, "material": 3}], "at": [0, 3, 0], "scale": 3}]})")
                            .AsMesh();
    const Mesh& caster = mesh.ShadowCaster();
    ASSERT_EQ(mesh.Submeshes().size(), 4);
    ASSERT_EQ(caster.Submeshes().size(), 4);

    EXPECT_LT(caster.Submeshes()[0].TriangleCount(), mesh.Submeshes()[0].TriangleCount() - 12);
    // A cylinder of radius 1 and height 1 with 12 sides holds about 3, and the plainer one may
    // differ from that by 0.4.
    EXPECT_NEAR(VolumeOf(caster.Submeshes()[0]), VolumeOf(mesh.Submeshes()[0]), 0.4f);
    // Four sides are few enough already, so nothing is taken away.
    EXPECT_EQ(caster.Submeshes()[1].TriangleCount(), mesh.Submeshes()[1].TriangleCount());
    // The dropped detail leaves an empty submesh behind, so the slot numbers still match those of
    // the full mesh.
    EXPECT_TRUE(caster.Submeshes()[2].IsEmpty());
    // Size counts after scaling: 0.1 * 3 = 0.3 is large enough to stay.
    EXPECT_FALSE(caster.Submeshes()[3].IsEmpty());
}

// The volume is that of the first submesh, and the highest corner is the maximum of the mesh's
// bounds.
struct ShapeCase {
    const char* json;
    float volume;
    Vec3 highestCorner;
};

class ModelShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(ModelShapeTest, IsClosedAndHasItsSize)
{
    const Mesh& mesh = *ModelWithShape(GetParam().json).AsMesh();
    // The tolerance of 1% leaves room for round shapes, which with 64 flat sides fall a little
    // short of the ideal volume.
    EXPECT_NEAR(VolumeOf(mesh.Submeshes()[0]), GetParam().volume, GetParam().volume * 0.01f);
    EXPECT_LT(glm::distance(mesh.LocalBounds().max, GetParam().highestCorner), 0.01f);
}

// Some of the expected numbers: "on" sets the underside at y = 1, so a box 2 high ends at 3. A
// bevel of 1 on a box of 2 leaves an octahedron, 4/3. Tapering one side to 0 makes a wedge of half
// the box, 6 / 2 = 3. The outline is an L of 3 + 1 = 4 squares. A row of 2, mirrored in x, gives 4
// boxes, the outermost reaching 2 + 0.5 and 3 + 0.5. The ring turns the box at z = 2 by 90 degrees
// to x = 2, so both axes reach 2.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ModelShapeTest,
    testing::ValuesIn(std::vector<ShapeCase>{
        {R"({"box": [1, 2, 3], "on": [0, 1, 0]})", 6, {0.5f, 3, 1.5f}},
        {R"({"box": 2, "bevel": 1})", 4.0f / 3, {1, 1, 1}},
        {R"({"box": [1, 2, 3], "axis": "z", "taper": [1, 0]})", 3, {0.5f, 1, 1.5f}},
        {R"({"cylinder": [1, 4], "sides": 64, "axis": "x"})", 4 * pi, {2, 1, 1}},
        {R"({"cone": [1, 3], "sides": 64})", pi, {1, 1.5f, 1}},
        {R"({"sphere": 1, "sides": 64})", 4 * pi / 3, {1, 1, 1}},
        {R"({"outline": [[0, 0], [3, 0], [3, 1], [1, 1], [1, 2], [0, 2]], "height": 1, "axis": "x"})", 4, {0.5f, 2, 3}},
        {R"({"box": 1, "at": [-2, 0, 0], "row": {"count": 2, "step": [0, 3, 0]}, "mirror": ["x"]})",
         4,
         {2.5f, 3.5f, 0.5f}},
        {R"({"group": [{"box": 1, "at": [0, 0, 2]}], "ring": {"count": 2, "step": 90}})", 2, {2.5f, 0.5f, 2.5f}},
    }));

using BrokenCase = std::pair<const char*, const char*>;
class BrokenModelTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenModelTest, NamesTheFileTheMemberAndTheReason)
{
    EXPECT_THAT([] { ModelWithShape(GetParam().first); },
                testing::ThrowsMessage<DataError>(testing::AllOf(testing::HasSubstr("models/showcase/nugget.json: "),
                                                                 testing::HasSubstr(GetParam().second))));
}

// The second text is a part of the message. Members are named by their path, through nested groups
// as well, and a colour such as "leaf+20" is reported by its name without the offset.
INSTANTIATE_TEST_SUITE_P(Shapes, BrokenModelTest,
                         testing::ValuesIn(std::vector<BrokenCase>{
                             {R"({"box": 1, "colour": "#ffffff"})", "shapes[0].colour: there is no such member"},
                             {R"({"box": 1, "sphere": 1})", "exactly one of"},
                             {R"({"cone": [1, 1], "sides": 2})", "shapes[0].sides: must be from 3"},
                             {R"({"group": [{"box": 1, "color": "leaf+20"}]})",
                              "shapes[0].group[0].color: \"leaf\" is neither"},
                             {R"({"part": "wheel"})", "shapes[0].part: there is no part \"wheel\""},
                             {R"({"model": "showcase/nugget"})", "contains itself"},
                         }));

} // namespace
} // namespace sawline::test
