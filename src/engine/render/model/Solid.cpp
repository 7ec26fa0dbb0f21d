/*
 * Builds solids as stacks of rings and turns them into flat-shaded triangles. The factories add
 * rings from bottom to top, Taper and Roughen move their corners, and Triangulate joins each ring
 * to the next and closes the ends. Corner i of one ring meets corner i of the next, so rings need
 * equal counts, and a ring may shrink to a point by letting its corners coincide. Taper has to run
 * before Roughen, as it relies on level rings.
 */
#include "engine/render/model/Solid.h"

#include <algorithm>
#include <numeric>

namespace sawline {

namespace {

// Positive when the way from a over b to c turns clockwise, seen from above.
float Turn(Vec2 a, Vec2 b, Vec2 c)
{
    // Twice the signed area of the triangle: (0, 0), (0, 1), (1, 0) gives 1, and the other way
    // round -1.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

// Has a flat side towards +z, so that four sides make a box that is not turned.
std::vector<Vec2> Circle(float radius, int sides)
{
    std::vector<Vec2> points;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the first of four corners at 45 degrees. The radius reaches to the
        // corners, so four sides at radius 1 measure about 1.41 across the flats.
        const float angle = 2 * pi * (float(i) + 0.5f) / float(sides);
        points.push_back(radius * Vec2(std::sin(angle), std::cos(angle)));
    }
    return points;
}

// Gives eight corners even when the cut is 0 and they coincide in pairs, so that a box's lid
// matches its walls corner for corner.
std::vector<Vec2> CutRectangle(Vec2 half, float cut)
{
    const Vec2 inner = half - cut;
    return {{inner.x, half.y},   {half.x, inner.y},   {half.x, -inner.y}, {inner.x, -half.y},
            {-inner.x, -half.y}, {-half.x, -inner.y}, {-half.x, inner.y}, {-inner.x, half.y}};
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance)
{
    // Points inwards only for a clockwise outline. Two equal points in a row would leave no
    // direction to normalize.
    const auto inward = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); };
    const size_t count = outline.size();
    std::vector<Vec2> inset;
    for (size_t i = 0; i < count; ++i) {
        // Moving along the sum of both normals shifts both edges by the distance: at a square
        // corner the dot product is 0, and an inset of 0.1 moves the corner by 0.1 in x and in z.
        const Vec2 before = inward(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = inward(outline[i], outline[(i + 1) % count]);
        // The limit keeps the corner of a sharp tooth from sliding far down the tooth.
        inset.push_back(outline[i] + (before + after) * distance / std::max(1 + glm::dot(before, after), 0.25f));
    }
    return inset;
}

std::vector<Vec3> WithoutRepeats(std::vector<Vec3> corners)
{
    // unique compares neighbours only, so the last corner is held against the first separately. A
    // ring shrunk to a point leaves one corner, which makes no cap.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.front() == corners.back())
        corners.pop_back();
    return corners;
}

// Cuts ears off a clockwise ring until nothing is left.
std::vector<std::uint32_t> CapIndices(const std::vector<Vec3>& ring)
{
    std::vector<std::uint32_t> left(ring.size());
    std::iota(left.begin(), left.end(), 0u);
    const auto corner = [&](size_t i) { return left[i % left.size()]; };
    const auto point = [&](std::uint32_t index) { return Vec2(ring[index].x, ring[index].z); };
    const auto isEar = [&](size_t i) {
        const Vec2 a = point(corner(i)), b = point(corner(i + 1)), c = point(corner(i + 2));
        // An ear turns clockwise and has no other corner inside it or on its edges. Corners are
        // compared by position, so one that touches the ear's own corner does not block it.
        return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const Vec2 p = point(other);
                   return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
               });
    };

    std::vector<std::uint32_t> indices;
    while (left.size() >= 3) {
        size_t ear = 0;
        // If no ear is found, the last candidate is cut all the same. Each pass thus removes one
        // corner and the loop ends, with n corners giving n - 2 triangles.
        while (ear + 1 < left.size() && !isEar(ear))
            ++ear;
        indices.insert(indices.end(), {corner(ear), corner(ear + 1), corner(ear + 2)});
        left.erase(left.begin() + std::ptrdiff_t((ear + 1) % left.size()));
    }
    return indices;
}

void AddCap(Geometry& geometry, const std::vector<Vec3>& ring, bool facesUp)
{
    const std::vector<Vec3> corners = WithoutRepeats(ring);
    if (corners.size() < 3)
        return;
    Geometry cap;
    for (Vec3 corner : corners)
        cap.vertices.push_back({.position = corner, .normal = {0, facesUp ? 1 : -1, 0}});
    cap.indices = CapIndices(corners);
    // Reversing the whole list also reverses each triangle, which turns the cap to face down.
    if (!facesUp)
        std::ranges::reverse(cap.indices);
    geometry.Append(cap);
}

// A side has three or four corners; four that do not lie in a plane make two facets.
void AddSide(Geometry& geometry, const std::vector<Vec3>& corners)
{
    if (corners.size() < 3)
        return;
    // Without an area there is no normal, and normalize would divide by zero.
    const Vec3 area = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    if (glm::length(area) < 1e-10f)
        return;
    const Vec3 normal = glm::normalize(area);
    // The dot product is the fourth corner's distance from the plane of the first three. The two
    // halves have three corners each, so this goes no deeper.
    if (corners.size() == 4 && std::abs(glm::dot(normal, corners[3] - corners[0])) > 1e-3f) {
        AddSide(geometry, {corners[0], corners[1], corners[2]});
        AddSide(geometry, {corners[0], corners[2], corners[3]});
        return;
    }
    std::vector<Vertex> vertices;
    vertices.reserve(corners.size());
    for (Vec3 corner : corners)
        vertices.push_back({.position = corner, .normal = normal});
    geometry.AddPolygon(vertices);
}

// Depends on the place alone, so corners that coincide stay together.
Vec3 Scatter(Vec3 place, unsigned seed)
{
    std::uint32_t state = seed;
    const auto stir = [&state](std::uint32_t value) {
        state = (state ^ value) * 0x9E3779B1u + 0x7F4A7C15u;
        state ^= state >> 15;
        return float(state & 0xFFFF) / 0x7FFF - 1;
    };
    // Called for its effect on the state alone. Places are rounded to thousandths first, so 1.0001
    // and 1 scatter alike.
    for (int axis = 0; axis < 3; ++axis)
        stir(std::uint32_t(std::lround(place[axis] * 1000)));
    // The braces guarantee that the calls run from left to right. Each builds on the state left by
    // the one before, so another order would change the shape.
    return Vec3{stir(1), stir(2), stir(3)};
}

} // namespace

Solid Solid::Box(Vec3 size, float bevel, bool isBottomOpen)
{
    const Vec3 half = size / 2.0f;
    // At most half the shortest side: a box of 4 by 1 by 2 with a bevel of 1 gets 0.5.
    bevel = std::min({bevel, half.x, half.y, half.z});
    const std::vector<Vec2> wall = CutRectangle({half.x, half.z}, bevel);
    const std::vector<Vec2> lid = CutRectangle({half.x - bevel, half.z - bevel}, 0);

    Solid solid;
    solid.isBottomOpen = isBottomOpen;
    // An open bottom has no lower bevel and starts with the full wall. With a bevel of 0 the lid
    // and wall rings coincide, and Triangulate drops the sides between them.
    solid.AddRing(isBottomOpen ? wall : lid, -half.y);
    if (!isBottomOpen)
        solid.AddRing(wall, bevel - half.y);
    solid.AddRing(wall, half.y - bevel);
    solid.AddRing(lid, half.y);
    return solid;
}

Solid Solid::Extrusion(std::vector<Vec2> outline, float height, float bevel, bool isBottomOpen)
{
    // Sums a fan of signed triangles, which holds for concave outlines too. Inset, CapIndices and
    // the outward normals need a clockwise ring, so any other is reversed.
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i)
        area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0)
        std::ranges::reverse(outline);

    const float half = height / 2;
    bevel = std::min(bevel, half);
    const std::vector<Vec2> lid = Inset(outline, bevel);

    Solid solid;
    solid.isBottomOpen = isBottomOpen;
    solid.AddRing(isBottomOpen ? outline : lid, -half);
    if (!isBottomOpen)
        solid.AddRing(outline, bevel - half);
    solid.AddRing(outline, half - bevel);
    solid.AddRing(lid, half);
    return solid;
}

Solid Solid::Cylinder(float radius, float height, int sides, float bevel, bool isBottomOpen)
{
    // The bevel stops at half the radius, so that some of the lid remains.
    return Extrusion(Circle(radius, sides), height, std::min(bevel, radius / 2), isBottomOpen);
}

Solid Solid::Sphere(float radius, int sides, bool isBottomOpen)
{
    // Keeps bands about as tall as a side is wide: 8 sides give 5 bands of 36 degrees, or 2 of 45
    // for the open half.
    const int bands = isBottomOpen ? (sides + 3) / 4 : (sides + 2) / 2;
    const float lowest = isBottomOpen ? 0 : -pi / 2;
    // The poles are written out because the cosine of a rounded pi / 2 is not quite 0, and the end
    // rings would not shrink to a point.
    std::vector<Vec2> profile{isBottomOpen ? Vec2(radius, 0) : Vec2(0, -radius)};
    for (int band = 1; band < bands; ++band) {
        const float latitude = std::lerp(lowest, pi / 2, float(band) / float(bands));
        profile.push_back(radius * Vec2(std::cos(latitude), std::sin(latitude)));
    }
    profile.emplace_back(0, radius);
    return Lathe(profile, sides, isBottomOpen);
}

Solid Solid::Lathe(std::span<const Vec2> profile, int sides, bool isBottomOpen)
{
    Solid solid;
    solid.isBottomOpen = isBottomOpen;
    for (Vec2 point : profile)
        solid.AddRing(Circle(point.x, sides), point.y);
    return solid;
}

void Solid::Taper(Vec2 topScale)
{
    const float bottom = Bottom();
    const float height = Top() - bottom;
    // A flat solid has no way up to scale along, and the division below would fail.
    if (height <= 0)
        return;
    for (Ring& ring : rings) {
        for (Vec3& corner : ring) {
            // With a top scale of 0.5, a corner halfway up is scaled by 0.75.
            const Vec2 scale = glm::mix(Vec2(1), topScale, (corner.y - bottom) / height);
            corner *= Vec3(scale.x, 1, scale.y);
        }
    }
}

void Solid::Roughen(float distance, unsigned seed)
{
    for (Ring& ring : rings) {
        // An open bottom stands on something and must not lift off it.
        const Vec3 reach(distance, isBottomOpen && &ring == &rings.front() ? 0 : distance, distance);
        // Each axis gets its own shift. Corners that coincide, such as those of a cone's tip, move
        // together and leave no gap.
        for (Vec3& corner : ring)
            corner += Scatter(corner, seed) * reach;
    }
}

float Solid::Bottom() const
{
    // Reads one corner per ring, which speaks for the whole ring only until Roughen has run.
    return std::ranges::min(rings, {}, [](const Ring& ring) { return ring.front().y; }).front().y;
}

float Solid::Top() const
{
    return std::ranges::max(rings, {}, [](const Ring& ring) { return ring.front().y; }).front().y;
}

Geometry Solid::Triangulate() const
{
    Geometry geometry;
    if (!isBottomOpen)
        AddCap(geometry, rings.front(), false);
    for (size_t level = 1; level < rings.size(); ++level) {
        const Ring& lower = rings[level - 1];
        const Ring& upper = rings[level];
        for (size_t i = 0; i < lower.size(); ++i) {
            const size_t next = (i + 1) % lower.size();
            // This order makes the normal point outwards on a clockwise ring. Where one ring is a
            // point, the side becomes a triangle; where both edges coincide, too few corners are
            // left and AddSide skips it.
            AddSide(geometry, WithoutRepeats({lower[i], lower[next], upper[next], upper[i]}));
        }
    }
    AddCap(geometry, rings.back(), true);
    return geometry;
}

void Solid::AddRing(std::span<const Vec2> outline, float y)
{
    Ring& ring = rings.emplace_back();
    for (Vec2 point : outline)
        ring.emplace_back(point.x, y, point.y);
}

} // namespace sawline
