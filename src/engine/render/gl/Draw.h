#pragma once

#include "engine/render/Batch.h"
#include "engine/render/Renderer.h"

// The calls that put pixels into the bound framebuffer.
namespace sawline::gl {

// Flat things have no depth and no back.
enum class Space { World, Flat };

// Clears the depth too.
void Clear(Color color);

// Draws with the material's shader, blending and depth settings. `passValues` are the matrices and the light.
void Draw(const Batch& batch, const ShaderValues& passValues, Space space);

// Draws the batch's triangles with another shader, keeping the largest value of each channel.
void DrawMaximum(const Batch& batch, const Shader& shader, const ShaderValues& passValues);

// Counts every draw.
RenderStats& Stats();

} // namespace sawline::gl
