#pragma once

#include "engine/render/Geometry.h"

#include <GLES3/gl3.h>

namespace sawline::gl {

// A submesh's copy on the graphics card.
class GeometryBuffers {
public:
    explicit GeometryBuffers(const Geometry& geometry);
    ~GeometryBuffers();
    GeometryBuffers(const GeometryBuffers&) = delete;
    GeometryBuffers& operator=(const GeometryBuffers&) = delete;

    void Bind() const;

private:
    GLuint vertices = 0;
    GLuint indices = 0;
};

} // namespace sawline::gl
