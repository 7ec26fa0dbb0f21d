#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <optional>

namespace sawline {

class Image;

struct RenderStats {
    int triangles = 0; // those of the shadow pass included
    int drawCalls = 0;
};

// A rectangle of screen pixels, from its lower left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Draws the frame. Only these functions need a graphics context: a game that never calls them runs without one.
namespace Renderer {

// Has the next frame that is drawn compile all shaders first. This call itself needs no context.
void WarmUpShaders();

// Draws what the cameras see: those with a target texture first, then the main camera onto the screen.
void DrawFrame();

// Draws at once over what is on the screen, for the interface. Positions are screen pixels with y up.
void DrawOverlay(const Geometry& geometry, const Material& material, const PropertyBlock* block = nullptr,
                 std::optional<PixelRect> clip = {});

// What is on the screen now.
Image ReadScreen();

// Fills the window around the screen, where the game is not drawn. Clears of the screen reach there too, so this comes
// last.
void DrawBackdrop(Color color);

// The work done since `DrawFrame` last began.
const RenderStats& Stats();

} // namespace Renderer

} // namespace sawline
