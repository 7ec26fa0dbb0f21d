/*
 * Builds the showcase's scene: models placed by hand or by a seeded generator, components that
 * move or draw something every frame, and two cameras. The main camera sees everything but
 * portraitLayer; the second sees that layer alone and draws a cart into the texture that
 * BuildShowcaseWorld returns. The smoke and the flier are computed from Time::Now() and add
 * nothing up, so their paths do not depend on the frame rate.
 */
#include "engine/showcase/ShowcaseWorld.h"

#include "engine/effects/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/math/Random.h"
#include "engine/render/DebugLines.h"
#include "engine/render/DrawList.h"
#include "engine/render/InstancedDraws.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/Model.h"

namespace sawline::test {

namespace {

constexpr int portraitLayer = 5;
constexpr float railsZ = -1.5f;
constexpr Color gold = Color::FromHex(0xffc531);

std::shared_ptr<Texture> SoftDisc()
{
    constexpr int size = 64;
    std::vector<std::uint8_t> alphas;
    for (int i = 0; i < size * size; ++i) {
        // Pixel centres run from -0.98 to 0.98, so 1 is the edge of the disc. Alpha is full up to
        // 0.85 and falls to 0 at 1: a distance of 0.925 gives 127. The corners lie beyond 1 and
        // rely on InverseLerp to stop at 0, as a negative number must not reach the cast.
        const float distance = glm::length((Vec2(i % size, i / size) + 0.5f) / (size / 2.0f) - 1.0f);
        alphas.push_back(std::uint8_t(255 * InverseLerp(1, 0.85f, distance)));
    }
    auto texture = std::make_shared<Texture>(size, size, TextureFormat::Alpha);
    texture->SetPixels(alphas);
    return texture;
}

// Rising puffs, made anew for every picture.
class Smoke : public Drawable {
    void Submit(DrawList& list) override
    {
        const Transform& eye = list.GetCamera().GetTransform();
        Geometry& geometry = list.AddGeometry(*material, GetTransform().Position());
        for (int puff = 0; puff < 5; ++puff) {
            // The puffs share a cycle of 1 / 0.3, about 3.3 seconds, and are a fifth of it apart.
            // At age 0.5 a puff has risen 0.8 and drifted 0.3, is 0.5 wide and has an alpha of
            // 0.75. At age 1 it has faded out, which hides its jump back to the start.
            const float age = Repeat(Time::Now() * 0.3f + float(puff) / 5, 1);
            const Vec3 center = GetTransform().TransformPoint({age * age * -1.2f, age * 1.6f, 0});
            const auto corner = [&](float u, float v) {
                // The eye's rotation turns the quad to face the camera.
                const Vec3 offset = eye.Rotation() * Vec3(u - 0.5f, v - 0.5f, 0) * (0.25f + age * 0.5f);
                return Vertex{center + offset, {u, v}, Color::white.WithAlpha(1 - age * age)};
            };
            geometry.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
        }
    }

    std::shared_ptr<Material> material = Material::Unlit(BlendMode::Alpha, SoftDisc());
};

// A heap of nuggets that have no objects, each in a colour of its own.
class Load : public Component {
    void OnLateFrame() override
    {
        // Seeding anew every frame gives the same numbers in the same order, so the nuggets keep
        // their places and colours. One more draw from the generator inside the loop would
        // rearrange the heap.
        RandomGenerator random(3);
        std::vector<Mat4> matrices;
        std::vector<Color> colors;
        for (int i = 0; i < 16; ++i) {
            const Vec2 spot = random.InsideUnitCircle();
            const Vec3 place(spot.x * 0.22f, 0.88f - glm::length(spot) * 0.22f, spot.y * 0.32f);
            matrices.push_back(GetTransform().LocalToWorld() *
                               Placement(place, random.OnUnitSphere() * 180.0f, Vec3(1)));
            colors.push_back(Lerp(gold, Color::FromHex(0xfff08a), random.Value()));
        }
        InstancedDraws::Options options{.castsShadows = true};
        options.block.SetInstanceColors("_InstanceColor", colors);
        InstancedDraws::Draw(Model::Load("showcase/nugget").AsMesh(), Material::Standard(), matrices, options);
    }
};

// Shows the axis that its object turns about.
class AxisMarker : public Component {
    void OnFrame() override
    {
        DebugLines::Draw(GetTransform().Position(), GetTransform().TransformPoint(Axis::forward * 0.5f), gold);
    }
};

// Loops over the meadow, drawing a ribbon behind it.
class Flier : public Component {
    void OnFrame() override
    {
        // A round takes 2 * pi / 2.2, about 2.9 seconds, and rises and falls twice by 0.25. The
        // position is relative to the parent, which marks the middle of the loop.
        const float angle = Time::Now() * 2.2f;
        GetTransform().SetLocalPosition(
            Vec3(std::sin(angle) * 1.4f, 1.2f + std::sin(angle * 2) * 0.25f, std::cos(angle) * 0.8f));
    }
};

MeshRenderer& Place(SceneObject& parent, const Model& model, Vec3 position, float yaw = 0, float scale = 1)
{
    auto& renderer = parent.AddChildWith<MeshRenderer>("Model", model.AsMesh());
    renderer.GetTransform().SetLocalPosition(position);
    renderer.GetTransform().SetLocalEulerAngles({0, yaw, 0});
    renderer.GetTransform().SetLocalScale(scale);
    return renderer;
}

Camera& BuildCamera(SceneObject& parent, Vec3 target, float pitch, float distance)
{
    auto& camera = parent.AddChildWith<Camera>("Camera");
    // The rotation has to be set first, as Forward() depends on it. A pitch of 55 and a distance
    // of 36 put the camera 36 * sin(55 degrees), about 29.5, above its target.
    camera.GetTransform().SetLocalEulerAngles({pitch, 0, 0});
    camera.GetTransform().SetLocalPosition(target - camera.GetTransform().Forward() * distance);
    return camera;
}

void BuildIsland(SceneObject& parent)
{
    Model::Load("showcase/island").Build(parent);

    auto water = std::make_shared<Material>("showcase/water");
    water->SetVector("_Shore", {0, 0, 4.3f, 6.3f});
    auto& sea = parent.AddChildWith<MeshRenderer>("Sea", Mesh::Plane(), water);
    sea.GetTransform().SetLocalPosition({0, -0.9f, 0});
    sea.GetTransform().SetLocalScale(80);
    sea.receivesShadows = false; // the cliff is below the ground and casts none, so those of the trees would float
}

void BuildForest(SceneObject& parent)
{
    // Pine is listed twice to make it as likely as both oaks together. The pointers rely on the
    // models that Load returns outliving the loop.
    const std::array kinds{&Model::Load("showcase/pine"), &Model::Load("showcase/pine"), &Model::Load("showcase/oak"),
                           &Model::Load("showcase/oak", {{"leaf", Color::FromHex(0xffa53a)}})};
    RandomGenerator random(7);
    for (int z = 1; z < 6; ++z) {
        for (int x = -4; x < 4; ++x) {
            // Leaves the middle free: the rows z = 1, 2 and 3 keep 3, 4 and 5 trees on the side of
            // negative x, and the last two rows keep all 8.
            if (z < 4 && x >= z - 2)
                continue;
            const Model& kind = *kinds[size_t(random.Range(0, 4))];
            Place(parent, kind, {x + 0.5f, 0, z + 0.5f}, random.Range(0.0f, 360.0f), random.Range(0.95f, 1.25f));
        }
    }
}

// From the left: as modelled, in another palette, flashing through a block, and gilded by a material.
void BuildCrystals(SceneObject& parent)
{
    const Model& violet = Model::Load("showcase/crystals");
    const Model& blue = Model::Load("showcase/crystals", {{"gem", Color::FromHex(0x35c8ff)}});
    Place(parent, violet, {-3, 0, -4.6f}, 20, 1.4f);
    Place(parent, blue, {-1, 0, -5}, 70, 1.3f);
    // The block belongs to this renderer, so the other crystals of the same model keep their look.
    Place(parent, violet, {1, 0, -4.5f}, 140, 1.3f).propertyBlock.SetColor("_GlowFillColor", {1, 1, 1, 0.5f});

    MeshRenderer& gilded = Place(parent, violet, {3, 0, -4.9f}, 200, 1.4f);
    // The gold goes into copies, so that it does not reach the other renderers of this model.
    Material& gilt = *gilded.CopyMaterials().front();
    gilt.SetMainColor(gold);
    gilt.SetFloat("_Recolor", 1);
    BuildParticles(gilded.Object(), "showcase/Glints").GetTransform().SetLocalPosition({0, 0.5f, 0});
}

void BuildFlier(SceneObject& parent)
{
    SceneObject& flier = parent.AddChild("Flier");
    flier.GetTransform().SetLocalPosition({-1.2f, 0, 0.6f});
    MeshRenderer& body = Place(flier, Model::Load("showcase/nugget"), {}, 0, 2.5f);
    body.materials[0] = Material::Lit(Color::FromHex(0xff7ad9));
    body.Object().Add<Flier>();
    // The trail sits on the body, which moves, and not on its parent, which stands still. Its 0.8
    // seconds cover about 28% of a round.
    auto& trail = body.Object().Add<TrailRenderer>();
    trail.lifetime = 0.8f;
    trail.width = 0.4f;
    trail.color = {{0, Color::FromHex(0xfff2a8)}, {1, Color::FromHex(0xff7ad9).WithAlpha(0)}};
}

MeshRenderer& BuildCart(SceneObject& parent, Vec3 position, float yaw, Color color)
{
    MeshRenderer& cart = Place(parent, Model::Load("showcase/cart"), position, yaw, 1.1f);
    cart.materials[1] = Material::Lit(color);
    return cart;
}

void BuildMill(SceneObject& parent)
{
    SceneObject& mill = Model::Load("showcase/mill").Build(parent);
    mill.GetTransform().SetLocalPosition({2.4f, 0, 1.3f});
    mill.GetTransform().SetLocalEulerAngles({0, 200, 0});
    mill.Add<Animator>("showcase/Mill");
    mill.GetDescendant("Sails").Add<AxisMarker>();
    // The puffs drift in the mill's own space, so its turn of 200 degrees sends them mostly
    // towards +x.
    mill.AddChildWith<Smoke>("Smoke").GetTransform().SetLocalPosition({0, 2.4f, 0});
}

std::shared_ptr<Texture> BuildPortrait(SceneObject& parent)
{
    SceneObject& studio = parent.AddChild("Studio");
    // The studio stands in the middle of the island, so the layer alone keeps its cart out of the
    // main picture and the island out of the portrait.
    studio.layer = portraitLayer;
    BuildCart(studio, {}, 130, Color::FromHex(0xb45cff));

    Camera& camera = BuildCamera(studio, {0, 0.42f, 0}, 25, 5);
    camera.isOrthographic = true;
    camera.orthographicSize = 0.8f;
    camera.cullingMask = 1u << portraitLayer;
    camera.backgroundColor = Color::clear;
    camera.lighting.shadowStrength = 0;
    camera.targetTexture = std::make_shared<Texture>(192, 192);
    return camera.targetTexture;
}

} // namespace

ShowcaseWorld BuildShowcaseWorld(SceneObject& parent)
{
    Camera& camera = BuildCamera(parent, {0, 0, -2.3f}, 55, 36);
    camera.cullingMask = ~(1u << portraitLayer);

    BuildIsland(parent);
    BuildForest(parent);
    BuildCrystals(parent);
    BuildMill(parent);
    BuildFlier(parent);
    BuildCart(parent, {-1.9f, 0, railsZ}, 90, Color::FromHex(0x3a9bff));
    BuildCart(parent, {-0.65f, 0, railsZ}, 90, Color::FromHex(0xee4a3c)).Object().Add<Load>();
    // The result refers to the camera in the scene and must not be used after that is destroyed.
    return {camera, BuildPortrait(parent)};
}

} // namespace sawline::test
