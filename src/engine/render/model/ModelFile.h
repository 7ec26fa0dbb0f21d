/*
 * Holds a model as a tree of nodes with shapes, where the file itself is the topmost node and adds
 * colours and parts that shapes refer to by name. Shapes nest through group, part and model. The
 * describe macros list the members for reflection, so a new member has to be added there too.
 */
#pragma once

#include "engine/assets/Describe.h"
#include "engine/math/OrderedMap.h"
#include "engine/math/Vector.h"

#include <optional>

namespace sawline {

// The records of a file in data/models. Their members are explained in docs/models.md.

enum class ModelAxis { x, y, z };
BOOST_DESCRIBE_ENUM(ModelAxis, x, y, z)

struct ShapeRing {
    int count = 1;
    ModelAxis axis = ModelAxis::y;
    // Degrees from one copy to the next. Without it the copies share the full circle, so 4 stand
    // 90 apart.
    std::optional<float> step;
};
BOOST_DESCRIBE_STRUCT(ShapeRing, (), (count, axis, step))

struct ShapeRow {
    int count = 1;
    Vec3 step;
};
BOOST_DESCRIBE_STRUCT(ShapeRow, (), (count, step))

struct ModelShape {
    // Of the nine members from here to model, exactly one is set.
    std::optional<Vec3> box;
    // Radius and height, as for the cone below.
    std::optional<Vec2> cylinder;
    std::optional<Vec2> cone;
    std::optional<float> sphere;
    std::vector<Vec2> outline;
    std::vector<Vec2> lathe;
    std::vector<ModelShape> group;
    std::string part;
    std::string model;

    float height = 0;
    int sides = 8;
    float bevel = 0;
    // The scale of x and z at the top end; 1 keeps the walls straight.
    Vec2 taper{1};
    float rough = 0;
    unsigned seed = 0;
    bool open = false;
    ModelAxis axis = ModelAxis::y;

    Vec3 at;
    // Replaces at; a primitive then rests its lower end on this point instead of its middle.
    std::optional<Vec3> on;
    Vec3 turn;
    Vec3 scale{1};

    // When empty, the colour of the enclosing group or part stays in force.
    std::string color;
    std::string topColor;
    OrderedMap<std::string, std::string> palette;
    std::optional<int> material;

    ShapeRing ring;
    ShapeRow row;
    // Each axis doubles the copies made so far.
    std::vector<ModelAxis> mirror;

    bool IsPrimitive() const { return group.empty() && part.empty() && model.empty(); }
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(ModelShape, (),
                      (box, cylinder, cone, sphere, outline, lathe, group, part, model, height, sides, bevel, taper,
                       rough, seed, open, axis, at, on, turn, scale, color, topColor, palette, material, ring, row,
                       mirror))

struct ModelNode {
    std::string name;
    Vec3 at;
    Vec3 turn;
    Vec3 scale{1};
    bool hidden = false;
    bool castsShadows = true;
    std::vector<ModelShape> shapes;
    std::vector<ModelNode> nodes;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(ModelNode, (), (name, at, turn, scale, hidden, castsShadows, shapes, nodes))

struct ModelFile : ModelNode {
    OrderedMap<std::string, std::string> palette;
    OrderedMap<std::string, std::vector<ModelShape>> parts;
};
BOOST_DESCRIBE_STRUCT(ModelFile, (ModelNode), (palette, parts))

// The matrix of a shape or a node.
Mat4 Placement(Vec3 at, Vec3 turn, Vec3 scale);

} // namespace sawline
