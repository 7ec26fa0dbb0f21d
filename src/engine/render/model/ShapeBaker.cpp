/*
 * Bakes the nodes and shapes of a model file into triangles, sorted by material slot. BakeTree
 * walks the nodes and BakeList the shapes; Bake takes on a shape's style, bakes it once as a
 * primitive or a compound, and repeats the result for its copies. Compounds lead back to BakeList,
 * or to BakeTree with a baker for another file. Style, depth and place travel downwards in copies
 * of the baker, so what one shape changes does not reach its siblings.
 */
#include "engine/render/model/ShapeBaker.h"

#include "engine/assets/Assets.h"
#include "engine/math/Rotation.h"
#include "engine/render/model/Solid.h"

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

namespace sawline {

namespace {

constexpr int deepestNesting = 32;
// A shadow is blurred over about a fifth of a tile: a detail narrower than this leaves little of one, and a round shape
// needs fewer sides for its shadow to look the same. Shapes of fewer sides keep them all, as a square or a hexagon may
// be meant as such.
constexpr float smallestShadowCaster = 0.2f;
constexpr int roundShapeSides = 7;
constexpr float sidesForShadows = 2.0f / 3;
constexpr int fewestSidesForShadows = 5;

Vec3 Direction(ModelAxis axis)
{
    return axis == ModelAxis::x ? Axis::right : axis == ModelAxis::y ? Axis::up : Axis::forward;
}

// Lays a solid's y along the axis, so that an outline reads as seen from the side (x), above (y) or behind (z).
glm::mat3 LaidAlong(ModelAxis axis)
{
    return {axis == ModelAxis::x ? Axis::forward : Axis::right, Direction(axis),
            axis == ModelAxis::y ? Axis::forward : Axis::up};
}

Solid SolidOf(const ModelShape& shape, int sides)
{
    // The size is given in the shape's own axes, but the solid is laid along the axis later. The
    // transpose undoes that turn beforehand: a box of (4, 1, 2) along x is built as (2, 4, 1), and
    // its 4 ends up along x again.
    if (shape.box)
        return Solid::Box(glm::transpose(LaidAlong(shape.axis)) * *shape.box, shape.bevel, shape.open);
    if (shape.cylinder)
        return Solid::Cylinder(shape.cylinder->x, shape.cylinder->y, sides, shape.bevel, shape.open);
    if (shape.cone) {
        const float half = shape.cone->y / 2;
        // A cone is a lathe of two points: radius 1 and height 2 give (1, -1) and (0, 1).
        return Solid::Lathe(std::array{Vec2(shape.cone->x, -half), Vec2(0, half)}, sides, shape.open);
    }
    if (shape.sphere)
        return Solid::Sphere(*shape.sphere, sides, shape.open);
    if (!shape.outline.empty())
        return Solid::Extrusion(shape.outline, shape.height, shape.bevel, shape.open);
    // Validate lets through just one kind, and compounds do not get here, so a lathe is all that
    // is left.
    return Solid::Lathe(shape.lathe, sides, shape.open);
}

int SidesForShadows(int sides)
{
    if (sides < roundShapeSides)
        return sides;
    // 12 sides become 8, and 7 or 8 become 5.
    return std::max(fewestSidesForShadows, RoundToInt(float(sides) * sidesForShadows));
}

// The scale is that of all that encloses the shape.
bool IsSmall(const Geometry& geometry, float scale)
{
    // front() below needs at least one vertex.
    if (geometry.IsEmpty())
        return true;
    Vec3 low = geometry.vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : geometry.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    const Vec3 size = high - low;
    // The longest side decides: a pole 0.05 wide and 2 tall stays, while a knob of 0.3 inside a
    // scale of 0.5 counts as 0.15 and goes.
    return std::max({size.x, size.y, size.z}) * scale < smallestShadowCaster;
}

Mat4 PlacementOf(const ModelShape& shape)
{
    return Placement(shape.on.value_or(shape.at), shape.turn, shape.scale);
}

// The shape itself comes first.
std::vector<Mat4> CopiesOf(const ModelShape& shape)
{
    const float angleStep = shape.ring.step.value_or(360.0f / float(shape.ring.count));
    std::vector<Mat4> copies;
    for (int inRow = 0; inRow < shape.row.count; ++inRow) {
        for (int inRing = 0; inRing < shape.ring.count; ++inRing) {
            // The ring turns a copy first and the row then shifts it, so a row repeats whole
            // rings.
            copies.push_back(glm::translate(Mat4(1), shape.row.step * float(inRow)) *
                             glm::mat4_cast(AngleAxis(angleStep * float(inRing), Direction(shape.ring.axis))));
        }
    }
    for (ModelAxis axis : shape.mirror) {
        // Walks over a snapshot, because push_back may move the list and would lengthen the walk.
        // A ring of 3 in a row of 2, mirrored in x and z, makes 3 * 2 * 2 * 2 = 24 copies.
        for (const Mat4& copy : std::vector(copies))
            copies.push_back(glm::scale(Mat4(1), 1.0f - 2.0f * Direction(axis)) * copy);
    }
    return copies;
}

void Append(SlotGeometry& target, const SlotGeometry& source, const Mat4& matrix = Mat4(1))
{
    // The lists may differ in length, since each reaches only as far as its highest slot in use.
    target.resize(std::max(target.size(), source.size()));
    for (size_t slot = 0; slot < source.size(); ++slot)
        target[slot].Append(source[slot], matrix);
}

} // namespace

// The overrides go in first and the file's colours fill in only the names still lacking. The file
// is loaded by path, so path must stay declared before file.
ShapeBaker::ShapeBaker(std::string_view modelName, const Palette& overrides)
    : path(fmt::format("models/{}.json", modelName)), file(&Assets::Shared<ModelFile>(path)), palette(overrides)
{
    for (const auto& [name, text] : file->palette) {
        if (!palette.contains(name)) {
            // ColorOf searches the palette as filled so far, so an entry may be a shade of an
            // override or of a colour already taken in.
            const Color color = ColorOf(text, "palette." + name);
            palette[name] = color;
        }
    }
}

ShapeBaker ShapeBaker::Inside(std::string_view member) const
{
    // Each node and list entry adds one to the depth, which is carried into parts and models. A
    // part that contains itself therefore ends here with an error instead of using up the stack.
    if (depth > deepestNesting)
        Fail(member, "a part or a model contains itself");
    ShapeBaker inner = *this;
    inner.place = fmt::format("{}{}.", place, member);
    ++inner.depth;
    return inner;
}

ShapeBaker ShapeBaker::ForShadows() const
{
    ShapeBaker plainer = *this;
    plainer.isForShadows = true;
    return plainer;
}

ShapeBaker ShapeBaker::Scaled(Vec3 scale) const
{
    ShapeBaker inside = *this;
    // The largest factor stands for all three. It only informs the size test for shadows and
    // scales no vertices.
    inside.enclosingScale *= std::max({scale.x, scale.y, scale.z});
    return inside;
}

SlotGeometry ShapeBaker::BakeShapes(const ModelNode& node) const
{
    return BakeList(node.shapes, "shapes");
}

SlotGeometry ShapeBaker::BakeTree(const ModelNode& node) const
{
    const ShapeBaker scaled = Scaled(node.scale);
    SlotGeometry local = scaled.BakeShapes(node);
    // Only the children are tested for being hidden, so the node that was asked for is baked in
    // either case.
    for (size_t i = 0; i < node.nodes.size(); ++i) {
        if (!node.nodes[i].hidden)
            Append(local, scaled.Inside(fmt::format("nodes[{}]", i)).BakeTree(node.nodes[i]));
    }
    SlotGeometry placed;
    Append(placed, local, Placement(node.at, node.turn, node.scale));
    return placed;
}

SlotGeometry ShapeBaker::BakeList(const std::vector<ModelShape>& shapes, std::string_view member) const
{
    SlotGeometry all;
    for (size_t i = 0; i < shapes.size(); ++i)
        Append(all, Inside(fmt::format("{}[{}]", member, i)).Bake(shapes[i]));
    return all;
}

SlotGeometry ShapeBaker::Bake(const ModelShape& shape)
{
    // Must come first, as the bakers below are copied from this one and inherit the style.
    TakeStyleOf(shape);
    SlotGeometry one;
    // BakePrimitive applies the placement itself, because its size test and colours depend on it.
    // A compound is placed here.
    if (shape.IsPrimitive())
        one = BakePrimitive(shape);
    else
        Append(one, Scaled(shape.scale).BakeCompound(shape), PlacementOf(shape));

    SlotGeometry all;
    // Copies are made around the origin of the enclosing space, after the placement: a shape at
    // (2, 0, 0) with a ring of 4 forms a circle of radius 2.
    for (const Mat4& copy : CopiesOf(shape))
        Append(all, one, copy);
    return all;
}

SlotGeometry ShapeBaker::BakePrimitive(const ModelShape& shape) const
{
    const int sides = isForShadows ? SidesForShadows(shape.sides) : shape.sides;
    Solid solid = SolidOf(shape, sides);
    // Moves the solid along its own y until its lower end is at the origin: a box 2 tall has its
    // bottom at -1 and is lifted by 1. Bottom is read before Roughen, which would make the rings
    // uneven.
    const Vec3 lift(0, shape.on ? -solid.Bottom() : 0, 0);
    solid.Taper(shape.taper);
    solid.Roughen(shape.rough, shape.seed);

    SlotGeometry slots(slot + 1);
    // From right to left: lifted, laid along the axis, then scaled, turned and moved.
    slots[slot].Append(solid.Triangulate(), glm::translate(PlacementOf(shape) * Mat4(LaidAlong(shape.axis)), lift));
    // The vertices already include the shape's own scale, so only that of its surroundings is
    // passed.
    if (isForShadows && IsSmall(slots[slot], enclosingScale))
        slots[slot].Clear();
    // Done after the placement, so the colours run from bottom to top of the enclosing space even
    // on a shape that is turned.
    if (!isForShadows)
        Paint(slots[slot]);
    return slots;
}

SlotGeometry ShapeBaker::BakeCompound(const ModelShape& shape) const
{
    if (!shape.group.empty())
        return BakeList(shape.group, "group");

    if (!shape.part.empty()) {
        if (!file->parts.contains(shape.part))
            Fail("part", fmt::format("there is no part \"{}\"", shape.part));
        ShapeBaker inPart = *this;
        // Parts belong to the file and not to the place that uses them, so an error reads
        // "parts.roof[0].color".
        inPart.place = "parts.";
        return inPart.BakeList(file->parts.at(shape.part), shape.part);
    }

    // Tested here so that the error names the place that asked for the model.
    if (!Assets::Exists(fmt::format("models/{}.json", shape.model)))
        Fail("model", fmt::format("there is no model \"{}\"", shape.model));
    // The colours in force replace those of the same name in the inner model, but color and
    // topColor are not handed on. Whatever else has to carry over is copied by hand, depth above
    // all, or models that contain each other would never reach the limit.
    ShapeBaker inModel(shape.model, palette);
    inModel.depth = depth;
    inModel.slot = slot;
    inModel.isForShadows = isForShadows;
    inModel.enclosingScale = enclosingScale;
    return inModel.BakeTree(inModel.File());
}

void ShapeBaker::TakeStyleOf(const ModelShape& shape)
{
    // ColorOf still reads the old palette while the new one is filled. So "wood": "wood-20"
    // darkens the outer wood, and two names can be swapped.
    Palette changed = palette;
    for (const auto& [name, text] : shape.palette)
        changed[name] = ColorOf(text, "palette." + name);
    palette = std::move(changed);

    // Sets both ends, so topColor has to follow. Both come after the palette, whose new names they
    // may use.
    if (!shape.color.empty())
        bottomColor = topColor = ColorOf(shape.color, "color");
    if (!shape.topColor.empty())
        topColor = ColorOf(shape.topColor, "topColor");
    if (shape.material)
        slot = size_t(*shape.material);
}

void ShapeBaker::Paint(Geometry& geometry) const
{
    if (geometry.IsEmpty())
        return;
    const auto [low, high] = std::ranges::minmax(geometry.vertices, {}, [](const Vertex& v) { return v.position.y; });
    for (Vertex& vertex : geometry.vertices)
        vertex.color = Lerp(bottomColor, topColor, InverseLerp(low.position.y, high.position.y, vertex.position.y));
}

// "#rrggbb" or a name of the palette, perhaps followed by "+20" (20% towards white) or "-20" (20% darker).
Color ShapeBaker::ColorOf(std::string_view text, std::string_view member) const
{
    // Only a number after the last sign makes a shade: "dark-wood-20" is "dark-wood" darkened by
    // 20%, while "dark-wood" stays a whole name.
    const size_t sign = text.find_last_of("+-");
    const std::optional<int> percent = sign == text.npos ? std::nullopt : ParseInt(text.substr(sign + 1));
    const std::string_view name = percent ? text.substr(0, sign) : text;

    const std::optional<Color> color = palette.contains(name) ? palette.at(name) : Color::Parse(name);
    if (!color)
        Fail(member, fmt::format("\"{}\" is neither in the palette nor a colour like \"#rrggbb\"", name));
    if (!percent)
        return *color;
    // White or black takes on the colour's own alpha, so a shade keeps its transparency.
    return Lerp(*color, (text[sign] == '+' ? Color::white : Color::black).WithAlpha(color->a), float(*percent) / 100);
}

void ShapeBaker::Fail(std::string_view member, std::string_view reason) const
{
    throw DataError(fmt::format("{}: {}{}: {}", path, place, member, reason));
}

} // namespace sawline
