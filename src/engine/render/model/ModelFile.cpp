/*
 * Checks the records of a model file and builds the matrix that places a shape or a node. Both
 * Validate methods run through Require calls, each with a condition, the member concerned and the
 * reason. ShapeBaker and Solid lean on these limits, such as one kind per shape and no repeated
 * outline points.
 */
#include "engine/render/model/ModelFile.h"

#include "engine/math/Rotation.h"

#include <glm/gtc/matrix_transform.hpp>

namespace sawline {

namespace {

constexpr int mostSides = 64;
constexpr int mostCopies = 256;
constexpr int materialSlots = 8;

template<int N>
bool IsPositive(const std::optional<glm::vec<N, float>>& size)
{
    return !size || glm::all(glm::greaterThan(*size, glm::vec<N, float>(0)));
}

bool RepeatsAPoint(const std::vector<Vec2>& loop)
{
    // The outline closes itself from last point to first, so a first point repeated at the end
    // counts too. front() needs a point, so the caller tests the size beforehand.
    return std::ranges::adjacent_find(loop) != loop.end() || loop.front() == loop.back();
}

} // namespace

void ModelShape::Validate() const
{
    // Each test adds 0 or 1: a box that also names a part gives 2, an empty record 0, and neither
    // passes.
    const int kinds = box.has_value() + cylinder.has_value() + cone.has_value() + sphere.has_value() +
                      !outline.empty() + !lathe.empty() + !group.empty() + !part.empty() + !model.empty();
    Require(kinds == 1, "box",
            "a shape is exactly one of box, cylinder, cone, sphere, outline, lathe, group, part, model");

    Require(IsPositive(box), "box", "must be above zero");
    Require(IsPositive(cylinder), "cylinder", "must be above zero");
    Require(IsPositive(cone), "cone", "must be above zero");
    Require(sphere.value_or(1) > 0, "sphere", "must be above zero");
    Require(outline.empty() || (outline.size() >= 3 && !RepeatsAPoint(outline)), "outline",
            "needs three points or more, none repeated");
    Require(outline.empty() || height > 0, "height", "an outline needs a height above zero");
    Require(lathe.size() != 1, "lathe", "needs two points or more");

    Require(sides >= 3 && sides <= mostSides, "sides", "must be from 3 to 64");
    Require(bevel >= 0, "bevel", "must not be negative");
    Require(scale.x * scale.y * scale.z != 0, "scale", "must not be zero");
    Require(!on || at == Vec3(0), "on", "cannot be used together with at");
    Require(!material || (*material >= 0 && *material < materialSlots), "material", "must be from 0 to 7");
    Require(ring.count >= 1 && ring.count <= mostCopies, "ring", "the count must be from 1 to 256");
    Require(row.count >= 1 && row.count <= mostCopies, "row", "the count must be from 1 to 256");
}

void ModelNode::Validate() const
{
    Require(scale.x > 0 && scale.y > 0 && scale.z > 0, "scale", "must be above zero");
    // Looks at the children alone, so the topmost node may go without a name.
    Require(std::ranges::none_of(nodes, [](const ModelNode& node) { return node.name.empty(); }), "nodes",
            "every node needs a name");
}

Mat4 Placement(Vec3 at, Vec3 turn, Vec3 scale)
{
    // The rightmost acts first: with scale 2 and no turn, the point (1, 0, 0) placed at (5, 0, 0)
    // lands on (7, 0, 0).
    return glm::scale(glm::translate(Mat4(1), at) * glm::mat4_cast(FromEuler(turn)), scale);
}

} // namespace sawline
