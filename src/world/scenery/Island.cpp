/*
 * Turns a coastline and a level's colours into scene children: a flat top with a ragged cliff
 * under it, and a sea plane with scattered props. The coast's points are the shared outline: the
 * top is cut from them, the cliff's rings are pushed out from them, and the shore texture and the
 * props are measured from them. They are flat pairs whose second number becomes the world's z.
 */
#include "world/scenery/Island.h"

#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/Solid.h"
#include "world/grid/CellRange.h"
#include "world/scenery/Coastline.h"
#include "world/scenery/LevelScenery.h"
#include "world/scenery/NoiseTexture.h"

namespace sawline {

namespace {

constexpr int floorQueue = RenderQueue::background;
// The sea is drawn after the cliffs that stand in it, which spares its shader the hidden pixels.
constexpr int seaQueue = RenderQueue::opaque + 200;

constexpr float shoreReach = 4; // how far out the water is shallow
constexpr int shoreTexelsPerCell = 3;
constexpr float seaSide = 400;

// One level of the cliff, all the way round.
struct CliffRing {
    // From the island's top at 0, so negative further down.
    float height;
    // Along the coast's outward direction; a negative value pulls the ring inwards.
    float outset;
    float roughness;
    Color color; // of the band below it
};

// Gives all three corners the facet's own normal, so that the light breaks at the edges instead of
// running smoothly over them. The order of a, b and c decides which way the normal points.
void AddFacet(Geometry& geometry, Vec3 a, Vec3 b, Vec3 c, Color color)
{
    const Vec3 normal = Normalized(glm::cross(b - a, c - a));
    geometry.AddPolygon(
        std::array{Vertex{a, {}, color, normal}, Vertex{b, {}, color, normal}, Vertex{c, {}, color, normal}});
}

Geometry CliffOf(const Coastline& coast, const LevelScenery& scenery)
{
    const auto [top, foot] = scenery.cliff;
    // The first ring has no outset and no roughness, so it follows the edge of the top exactly.
    // The last lies at -1.6, and with a roughness of 0.08 its points stay at -1.52 or lower, under
    // the sea at -1.5.
    const std::array<CliffRing, 6> rings{{{0, 0, 0, scenery.field[0]},
                                          {-0.08f, 0.11f, 0.01f, scenery.rim},
                                          {-0.27f, 0.11f, 0.05f, foot},
                                          {-0.32f, -0.03f, 0.02f, top},
                                          {-0.88f, 0.16f, 0.1f, Lerp(top, foot, 0.7f)},
                                          {seaLevel - 0.1f, 0.34f, 0.08f, foot}}};
    RandomGenerator dice;
    Geometry cliff;
    std::vector<Vec3> above;
    for (size_t level = 0; level < rings.size(); ++level) {
        const CliffRing& ring = rings[level];
        std::vector<Vec3> below;
        for (size_t i = 0; i < coast.Points().size(); ++i) {
            const Vec2 spot = coast.Points()[i] + coast.OutwardsAt(i) * ring.outset;
            below.push_back(Vec3(spot.x, ring.height, spot.y) + dice.OnUnitSphere() * ring.roughness);
        }
        // The first ring has nothing above it, so six rings make five bands, each in the colour of
        // its upper ring. The remainder leads the last point back to the first, which closes the
        // wall.
        for (size_t i = 0; i < above.size(); ++i) {
            const size_t next = (i + 1) % above.size();
            AddFacet(cliff, above[i], below[i], below[next], rings[level - 1].color);
            AddFacet(cliff, above[i], below[next], above[next], rings[level - 1].color);
        }
        above = std::move(below);
    }
    return cliff;
}

std::shared_ptr<Material> FloorMaterial(const LevelScenery& scenery)
{
    const auto material = std::make_shared<Material>("floor");
    material->queue = floorQueue;
    material->SetTexture("_NoiseTex", NoiseTexture());
    material->SetColor("_FieldColorA", scenery.field[0]);
    material->SetColor("_FieldColorB", scenery.field[1]);
    material->SetColor("_FloorColorA", scenery.floor[0]);
    material->SetColor("_FloorColorB", scenery.floor[1]);
    material->SetColor("_RimColor", scenery.rim);
    return material;
}

// Whole cells round the coast, with room for the shallows.
Rect ShoreArea(const Coastline& coast)
{
    // Starts from a point of the coast, so the coast must have at least one. A coast from 0 to
    // 10.5 along x gives an area from -5 to 16.
    Rect area{coast.Points().front(), coast.Points().front()};
    for (Vec2 point : coast.Points())
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    return {glm::floor(area.min - shoreReach - 1.0f), glm::ceil(area.max + shoreReach + 1.0f)};
}

std::shared_ptr<const Texture> ShoreTexture(const Coastline& coast, Rect area)
{
    const CellMap<float> distances = coast.DistanceMap(area, shoreTexelsPerCell, shoreReach);
    std::vector<uint8_t> bytes;
    // A distance of 0 becomes 0, 1 becomes 63 and shoreReach becomes 255. A larger or a negative
    // distance would not fit the byte.
    for (Vec2Int texel : CellRange(distances.Size()))
        bytes.push_back(static_cast<uint8_t>(distances[texel] / shoreReach * 255));
    const auto texture = std::make_shared<Texture>(distances.Size().x, distances.Size().y, TextureFormat::Alpha);
    texture->SetPixels(bytes);
    return texture;
}

std::shared_ptr<Material> WaterMaterial(const Coastline& coast, Rect area, const LevelScenery& scenery)
{
    const auto material = std::make_shared<Material>("water");
    material->queue = seaQueue;
    material->SetTexture("_NoiseTex", NoiseTexture());
    material->SetTexture("_ShoreTex", ShoreTexture(coast, area));
    // Must describe the same area that the shore texture was made for.
    material->SetVector("_ShoreArea", Vec4(area.min, area.Size()));
    material->SetFloat("_ShoreReach", shoreReach);
    material->SetColor("_ShallowColor", scenery.water[0]);
    material->SetColor("_DeepColor", scenery.water[1]);
    material->SetColor("_FoamColor", scenery.foam);
    return material;
}

void ScatterProps(SceneObject& parent, const Coastline& coast, const std::vector<SeaProp>& props)
{
    RandomGenerator dice;
    // The first point gets a prop, and the next ones follow at least 4 points apart. With no props
    // the loop ends before the list is indexed.
    for (size_t i = 0; i < coast.Points().size() && !props.empty(); i += dice.Range(4, 9)) {
        const SeaProp& prop = props[dice.Range(0, static_cast<int>(props.size()))];
        auto& renderer = parent.AddChildWith<MeshRenderer>("Prop", Model::Load(prop.model, prop.palette).AsMesh());
        renderer.castsShadows = renderer.receivesShadows = false;

        // At least 2.2 out, which clears the cliff's widest ring at 0.34.
        const Vec2 spot = coast.Points()[i] + coast.OutwardsAt(i) * dice.Range(2.2f, 5.0f);
        Transform& transform = renderer.GetTransform();
        transform.SetPosition({spot.x, seaLevel, spot.y});
        transform.Rotate(Axis::up, dice.Range(0.0f, 360.0f));
        transform.SetLocalScale(dice.Range(0.8f, 1.3f));
    }
}

} // namespace

MeshRenderer& BuildIsland(SceneObject& parent, const Coastline& coast, const LevelScenery& scenery)
{
    parent.AddChildWith<MeshRenderer>("Cliff", std::make_shared<Mesh>(CliffOf(coast, scenery))).castsShadows = false;

    constexpr float thickness = 0.02f;
    const auto top = std::make_shared<Mesh>(Solid::Extrusion(coast.Points(), thickness, 0, true).Triangulate());
    auto& floor = parent.AddChildWith<MeshRenderer>("Floor", top, FloorMaterial(scenery));
    floor.castsShadows = false;
    // Lowering the slab by half its thickness, 0.01, brings its upper face to height 0, level with
    // the cliff's first ring.
    floor.GetTransform().SetPosition(Axis::down * (thickness / 2));
    return floor;
}

void BuildSea(SceneObject& parent, const Coastline& coast, const LevelScenery& scenery)
{
    const Rect area = ShoreArea(coast);
    auto& water = parent.AddChildWith<MeshRenderer>("Sea", Mesh::Plane(), WaterMaterial(coast, area, scenery));
    water.castsShadows = water.receivesShadows = false;
    water.GetTransform().SetPosition({area.Center().x, seaLevel, area.Center().y});
    water.GetTransform().SetLocalScale(seaSide);
    ScatterProps(parent, coast, scenery.props);
}

} // namespace sawline
