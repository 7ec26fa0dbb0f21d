/*
 * Runs a frame on the graphics context and offers the direct work on the screen around it:
 * overlays, reading back and filling the border. `DrawFrame` comes first, since it resets the
 * statistics and draws the picture that the others add to or read. The screen is a rectangle
 * within the window, so code that sets a scissor or reads pixels adds the screen's origin. The
 * scissor test and colour mask are shared state, and each function that changes them puts them
 * back.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Image.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Draw.h"
#include "engine/render/gl/Framebuffer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace sawline::Renderer {

namespace {

bool isWarmUpDue = false;

void BindScreen()
{
    gl::Framebuffer::BindScreen(Screen::Size().x, Screen::Size().y);
}

} // namespace

void WarmUpShaders()
{
    isWarmUpDue = true;
}

void DrawFrame()
{
    // The exchange clears the request as it reads it, so the shaders are compiled once per
    // request, before any camera draws.
    if (std::exchange(isWarmUpDue, false))
        Shader::CompileAll();
    // Reset here and not at the end, so that overlays drawn after the cameras still count towards
    // this frame.
    gl::Stats() = {};
    Shader::Globals().SetFloat("_Time", Time::Now());
    for (Camera* camera : Camera::AllEnabled()) {
        if (camera->targetTexture)
            camera->Draw();
    }

    if (Camera* camera = Camera::Main()) {
        camera->Draw();
    } else {
        // Without a main camera nothing else would clear the screen, and old contents could stay
        // visible.
        BindScreen();
        gl::Clear(Color::black);
    }
}

void DrawOverlay(const Geometry& geometry, const Material& material, const PropertyBlock* block,
                 std::optional<PixelRect> clip)
{
    if (geometry.IsEmpty())
        return;
    Batch batch{&geometry, &material, block};
    // The positions are already in pixels, so the single instance has the identity as its matrix.
    batch.AddInstance(Mat4(1));

    // Maps pixels to the clip range of -1 to 1: on a screen 800 wide, x = 200 becomes -0.5.
    Mat4 pixelsToClip = glm::ortho(0.0f, float(Screen::Size().x), 0.0f, float(Screen::Size().y));
    pixelsToClip[2][2] = 0; // whatever its z, nothing is cut off
    ShaderValues passValues;
    passValues.SetMatrix("_ViewProjection", pixelsToClip);

    BindScreen();
    if (clip) {
        // The clip counts from the screen's corner but the scissor from the window's, hence the
        // added origin. OpenGL rejects negative sizes, so these become 0, which draws nothing.
        glEnable(GL_SCISSOR_TEST);
        glScissor(Screen::Origin().x + clip->x, Screen::Origin().y + clip->y, std::max(clip->width, 0),
                  std::max(clip->height, 0));
    }
    gl::Draw(batch, passValues, gl::Space::Flat);
    glDisable(GL_SCISSOR_TEST);
}

Image ReadScreen()
{
    Image image(Screen::Size().x, Screen::Size().y);
    BindScreen();
    // A screen with an alpha channel of its own reads as opaque all the same.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    // Only alpha can be written at this point, so the clear makes it 1 and leaves the colours
    // alone. The full mask has to return afterwards, or later draws would change nothing but
    // alpha.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // OpenGL delivers the bottom row first. At four bytes per pixel the rows need no padding under
    // the default alignment.
    glReadPixels(Screen::Origin().x, Screen::Origin().y, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
    return image;
}

void DrawBackdrop(Color color)
{
    const Vec2Int window = Screen::WindowSize();
    const Vec2Int corner = Screen::Origin();
    const Vec2Int end = corner + Screen::Size();
    // Left and right bars take the window's full height, the other two only the width between
    // them. A screen of 800 by 600 at (100, 0) in a window of 1000 by 600 gives bars 100 wide at x
    // = 0 and x = 900, and two of no height, which are skipped.
    const std::array<PixelRect, 4> around{{
        {0, 0, corner.x, window.y},
        {end.x, 0, window.x - end.x, window.y},
        {corner.x, 0, end.x - corner.x, corner.y},
        {corner.x, end.y, end.x - corner.x, window.y - end.y},
    }};
    BindScreen();
    // A clear ignores the viewport but obeys the scissor, so this is what keeps the game's picture
    // from being wiped.
    glEnable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, 1);
    for (const PixelRect& part : around) {
        if (part.width <= 0 || part.height <= 0)
            continue;
        glScissor(part.x, part.y, part.width, part.height);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

const RenderStats& Stats()
{
    return gl::Stats();
}

} // namespace sawline::Renderer
