#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/model/ModelFile.h"

namespace sawline {

// Colours by name, which replace those of a model's own palette.
using Palette = OrderedMap<std::string, Color>;

// Triangles by material slot.
using SlotGeometry = std::vector<Geometry>;

// Turns the shapes of a model file into triangles. A baker stands for one place in the file: it knows the colours that
// hold there, and names the place in the DataError for a colour, part or model that does not exist.
class ShapeBaker {
public:
    ShapeBaker(std::string_view modelName, const Palette& overrides);

    const ModelFile& File() const { return *file; }
    // The baker for a member of this place, such as "nodes[2]".
    ShapeBaker Inside(std::string_view member) const;
    // One that bakes plainer shapes for the shadow maps, with fewer sides and without the smallest details, in white.
    ShapeBaker ForShadows() const;
    // One for what lies inside something of that scale. Node meshes are baked in their node's own space, and need it.
    ShapeBaker Scaled(Vec3 scale) const;

    // The node's own shapes, in its own space.
    SlotGeometry BakeShapes(const ModelNode& node) const;
    // The node and all that is not hidden below it, in its parent's space.
    SlotGeometry BakeTree(const ModelNode& node) const;

private:
    SlotGeometry BakeList(const std::vector<ModelShape>& shapes, std::string_view member) const;
    SlotGeometry Bake(const ModelShape& shape);
    SlotGeometry BakePrimitive(const ModelShape& shape) const;
    SlotGeometry BakeCompound(const ModelShape& shape) const;

    void TakeStyleOf(const ModelShape& shape);
    void Paint(Geometry& geometry) const;
    Color ColorOf(std::string_view text, std::string_view member) const;
    [[noreturn]] void Fail(std::string_view member, std::string_view reason) const;

    std::string path;
    const ModelFile* file;
    std::string place;
    int depth = 0;

    Palette palette;
    Color bottomColor;
    Color topColor;
    size_t slot = 0;
    bool isForShadows = false;
    float enclosingScale = 1;
};

} // namespace sawline
