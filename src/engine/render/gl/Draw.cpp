/*
 * Turns batches into instanced draw calls. Draw and DrawMaximum differ in the blending, culling
 * and depth state they set; both then go through DrawTriangles, which picks the program, fills its
 * uniforms, points the vertex inputs at their data and counts the draw. GL keeps its state between
 * calls, so each path sets what it relies on. The target is whichever framebuffer the caller has
 * bound.
 */
#include "engine/render/gl/Draw.h"

#include "engine/render/gl/GeometryBuffers.h"
#include "engine/render/gl/Program.h"

#include <array>

namespace sawline::gl {

namespace {

void Switch(GLenum capability, bool isOn)
{
    isOn ? glEnable(capability) : glDisable(capability);
}

// Alpha adds up to coverage, so that a target texture ends up premultiplied.
void SetBlend(BlendMode blend)
{
    Switch(GL_BLEND, blend != BlendMode::Opaque);
    // DrawMaximum leaves GL_MAX behind, so the equation is set back each time.
    glBlendEquation(GL_FUNC_ADD);
    // Drawing alpha 0.5 over a target alpha of 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Additive leaves
    // the target's alpha as it is. The last case expects colours that are already multiplied by
    // alpha; for Opaque it has no effect, as blending is off.
    if (blend == BlendMode::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else if (blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The address is an offset while a buffer is bound.
void Feed(GLuint input, GLint floats, size_t stride, std::uintptr_t address, GLuint divisor)
{
    glEnableVertexAttribArray(input);
    const auto* pointer = reinterpret_cast<const void*>(address); // NOLINT(performance-no-int-to-ptr): GL's own way
    glVertexAttribPointer(input, floats, GL_FLOAT, GL_FALSE, GLsizei(stride), pointer);
    // 0 steps to the next element per vertex, 1 per instance. The divisor sticks to the input, so
    // it is set on every feed.
    glVertexAttribDivisor(input, divisor);
}

std::uintptr_t AddressOf(const auto& list)
{
    return reinterpret_cast<std::uintptr_t>(list.data());
}

// A list that is missing or too short reads as all ones.
void FeedInstances(const Batch& batch, const Program& program)
{
    // The three matrix rows must come first in Batch::Instance, one Vec4 after the other.
    for (GLuint row = 0; row < 3; ++row)
        Feed(firstRowInput + row, 4, sizeof(Batch::Instance), AddressOf(batch.instances) + row * sizeof(Vec4), 1);

    for (const auto& [property, location] : program.InstanceInputs()) {
        const auto* list = batch.block ? std::get_if<std::vector<Vec4>>(batch.block->Find(property)) : nullptr;
        // With 10 instances a list of 8 is refused, as GL would read past its end. A longer list
        // is fine; the rest goes unread.
        if (list && list->size() >= batch.instances.size()) {
            Feed(location, 4, sizeof(Vec4), AddressOf(*list), 1);
        } else {
            // An input whose array is off reads the constant set here for every vertex.
            glDisableVertexAttribArray(location);
            glVertexAttrib4f(location, 1, 1, 1, 1);
        }
    }
}

void FeedVertices(std::uintptr_t address)
{
    Feed(positionInput, 3, sizeof(Vertex), address + offsetof(Vertex, position), 0);
    Feed(uvInput, 2, sizeof(Vertex), address + offsetof(Vertex, uv), 0);
    Feed(colorInput, 4, sizeof(Vertex), address + offsetof(Vertex, color), 0);
    Feed(normalInput, 3, sizeof(Vertex), address + offsetof(Vertex, normal), 0);
}

// Whatever changes every frame is read straight from our memory; only meshes have buffers.
void DrawTriangles(const Batch& batch, const Shader& shader, const ShaderValues& passValues)
{
    // A pass without a shadow map, such as the one that draws the casters, gets the program
    // without shadows even for batches that receive them.
    const Program& program = shader.OnGpu(batch.receivesShadows && passValues.Has("_ShadowMap"));
    // The order decides who wins: the block goes before the material, then the pass, then the
    // globals. A batch without a block puts a null here, which the lookup skips.
    program.Use(std::array<const ShaderValues*, 4>{batch.block, batch.material, &passValues, &Shader::Globals()});

    // With no buffer bound, GL takes the pointers as addresses in our memory. A mesh then binds
    // its own buffers over this.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    if (batch.mesh)
        batch.mesh->OnGpu(batch.submesh).Bind();
    FeedVertices(batch.mesh ? 0 : AddressOf(batch.geometry->vertices));
    // These come last: a shader's own input may have got the place of a standard one that it does not read.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Each input remembers the buffer that was bound when it was fed, so the vertices still come
    // from the mesh while the instances come from our memory.
    FeedInstances(batch, program);

    const auto& indices = batch.geometry->indices;
    glFrontFace(GL_CW);
    // With a mesh its index buffer is still bound, so null means offset 0 in it.
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT,
                            batch.mesh ? nullptr : indices.data(), GLsizei(batch.instances.size()));
    // The next program may not feed these locations, and an input left on would still point into
    // this batch's list.
    for (const auto& input : program.InstanceInputs())
        glDisableVertexAttribArray(input.location);

    Stats().triangles += batch.TriangleCount();
    ++Stats().drawCalls;
}

} // namespace

void Clear(Color color)
{
    // glClear obeys the depth mask, so a material that does not write depth would otherwise keep
    // the old depth alive.
    glDepthMask(GL_TRUE);
    // Multiplied by alpha to match what SetBlend produces: red at alpha 0.5 clears to (0.5, 0, 0,
    // 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Draw(const Batch& batch, const ShaderValues& passValues, Space space)
{
    const Material& material = *batch.material;
    SetBlend(material.blend);
    Switch(GL_CULL_FACE, space == Space::World && !material.isTwoSided);
    Switch(GL_DEPTH_TEST, space == Space::World && material.testsDepth);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(material.writesDepth);
    DrawTriangles(batch, *material.shader, passValues);
}

void DrawMaximum(const Batch& batch, const Shader& shader, const ShaderValues& passValues)
{
    glEnable(GL_BLEND);
    // GL_MAX ignores the blend factors, so none are set.
    glBlendEquation(GL_MAX);
    glEnable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    DrawTriangles(batch, shader, passValues);
}

RenderStats& Stats()
{
    static RenderStats stats;
    return stats;
}

} // namespace sawline::gl
