#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/render/Mesh.h"

namespace sawline {

// Marks a mesh whose corners are to be bevelled while authoring. It does nothing in the game.
class BevelGenerator : public Component {
public:
    std::shared_ptr<const Mesh> sourceMesh;
    float cornerOffset = 0.1f;
};

// Marks a canvas that is to be given a camera while authoring. It does nothing in the game.
class UICameraSetter : public Component {
public:
    Ref<Canvas> canvas;
};

// Names the variable by which an authoring tool narrows the choice of an enumeration.
struct FilteredEnum {
    std::string variableName;
};

namespace VectorExtensions {

// Any index but 0 and 1 gives z.
inline int AtIndex(glm::ivec3 vector, int index)
{
    return index == 0 ? vector.x : index == 1 ? vector.y : vector.z;
}

} // namespace VectorExtensions

} // namespace sawline
