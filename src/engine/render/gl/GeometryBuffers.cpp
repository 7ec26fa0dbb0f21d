/*
 * Copies a submesh's vertices and indices to the graphics card once; later changes to the geometry
 * do not reach the copy.
 */
#include "engine/render/gl/GeometryBuffers.h"

namespace sawline::gl {

GeometryBuffers::GeometryBuffers(const Geometry& geometry)
{
    glGenBuffers(1, &vertices);
    glGenBuffers(1, &indices);
    // glBufferData fills whatever is bound to its target, so binding has to come first. Both
    // buffers stay bound afterwards.
    Bind();
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(geometry.vertices).size_bytes()), geometry.vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(geometry.indices).size_bytes()), geometry.indices.data(),
                 GL_STATIC_DRAW);
}

GeometryBuffers::~GeometryBuffers()
{
    glDeleteBuffers(1, &vertices);
    glDeleteBuffers(1, &indices);
}

void GeometryBuffers::Bind() const
{
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

} // namespace sawline::gl
