/*
 * Draws small scenes into an offscreen window and checks single pixels: shadows, edge smoothing,
 * changed textures and an overlay. Draw runs frames, renders and reads the screen back, and
 * ColorAt finds the pixel that shows a given world point through the main camera. A test therefore
 * needs a camera that draws to the screen before it looks up colours by world point.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Image.h"
#include "engine/platform/Window.h"
#include "engine/render/MeshRenderer.h"
#include "engine/showcase/ShowcaseWorld.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace sawline::test {
namespace {

class RendererTest : public testing::Test {
protected:
    static Image Draw()
    {
        // Runs the scene's handlers first, so the picture shows their effect.
        RunFrames();
        Renderer::DrawFrame();
        return Renderer::ReadScreen();
    }

    static Pixel ColorAt(const Image& picture, Vec3 world)
    {
        const Vec3 screen = Camera::Main()->WorldToScreenPoint(world);
        return picture.At(int(screen.x), int(screen.y));
    }

    static Camera& CameraLookingDown()
    {
        Camera& camera = Spawn<Camera>();
        camera.isOrthographic = true;
        camera.GetTransform().SetPosition({0, 20, 0});
        camera.GetTransform().SetEulerAngles({90, 0, 0});
        return camera;
    }

    // Opened anew for each test, before its body, since shaders and drawing need the window's
    // OpenGL context.
    Window window = Window::Offscreen();
};

TEST_F(RendererTest, EveryShaderCompiles)
{
    EXPECT_NO_THROW(Shader::CompileAll());
}

TEST_F(RendererTest, AShadowIsCoolAndFallsAwayFromTheSunButNotOnItsCaster)
{
    // The direction points towards the sun, so a tile at a height of 2 throws its shadow 2 along x
    // and z, from (0, 2, 0) to (2, 0, 2). The point (-2, 0, -2) lies on the other side and stays
    // in the sun.
    CameraLookingDown().lighting.sunDirection = {-1, 1, -1};
    Spawn<MeshRenderer>(Mesh::Plane()).GetTransform().SetLocalScale(30);
    Spawn<MeshRenderer>(Mesh::Plane()).GetTransform().SetPosition({0, 2, 0});
    const Image picture = Draw();

    const Pixel sunlit = ColorAt(picture, {-2, 0, -2});
    const Pixel shaded = ColorAt(picture, {2, 0, 2});
    EXPECT_LT(shaded.r, sunlit.r - 40);
    EXPECT_GT(shaded.b, shaded.r);
    // An exact match: the caster must not darken itself.
    EXPECT_EQ(ColorAt(picture, {0, 2, 0}), sunlit);
    EXPECT_EQ(Renderer::Stats().triangles, 2 + 2 + 4 + 2); // the caster, the blur, the picture and its smoothing
}

TEST_F(RendererTest, SmoothsTheStairsAlongAnEdgeAndLeavesFlatAreasAlone)
{
    CameraLookingDown().backgroundColor = Color::black;
    MeshRenderer& square = Spawn<MeshRenderer>(Mesh::Plane(), Material::Unlit(BlendMode::Opaque));
    square.GetTransform().SetLocalScale(3);
    // Turned by 20 degrees, the edges cross the pixel rows at a slant and would show stairs.
    square.GetTransform().SetEulerAngles({0, 20, 0});
    const Image picture = Draw();

    int between = 0;
    for (const Pixel& pixel : picture.Pixels())
        between += pixel.r > 25 && pixel.r < 230;
    EXPECT_GT(between, 100) << "an edge some 1,100 pixels long";
    EXPECT_EQ(ColorAt(picture, {0, 0, 0}), (Pixel{255, 255, 255}));
    // Half the diagonal of the square is about 2.1, so z = 4 is well outside.
    EXPECT_EQ(ColorAt(picture, {0, 0, 4}), (Pixel{0, 0, 0}));
}

TEST_F(RendererTest, ShowsChangesToTexturesAndBlocks)
{
    CameraLookingDown().backgroundColor = Color::black;
    // One pixel wide and two high, and clear at first, as the black picture below shows. Nearest
    // filtering keeps the two halves from blending into each other.
    const auto mask = std::make_shared<Texture>(1, 2, TextureFormat::Alpha, TextureFilter::Nearest);
    MeshRenderer& floor = Spawn<MeshRenderer>(Mesh::Plane(), Material::Unlit(BlendMode::Alpha, mask));
    floor.GetTransform().SetLocalScale(4);
    EXPECT_EQ(ColorAt(Draw(), {0, 0, 1}), (Pixel{0, 0, 0}));

    // Fills the upper pixel alone. It covers the floor's half towards positive z, so the point at
    // z = 1 turns red and the one at z = -1 stays black.
    mask->SetPixels(0, 1, 1, 1, std::array<std::uint8_t, 1>{255});
    floor.propertyBlock.SetColor("_Color", {1, 0, 0});
    const Image picture = Draw();
    EXPECT_EQ(ColorAt(picture, {0, 0, 1}), (Pixel{255, 0, 0}));
    EXPECT_EQ(ColorAt(picture, {0, 0, -1}), (Pixel{0, 0, 0}));
}

TEST_F(RendererTest, ASecondCamerasPictureLiesOverTheWorldOnAClearBackground)
{
    const ShowcaseWorld world = BuildShowcaseWorld(Scenes::Root());
    const Image before = Draw();

    Geometry frame;
    // 192 pixels square from the lower left corner. The clip rectangle ends at x = 100, so 90 is
    // drawn and 110 is not.
    frame.AddQuad({{0, 0, 0}, {0, 0}}, {{0, 192, 0}, {0, 1}}, {{192, 192, 0}, {1, 1}}, {{192, 0, 0}, {1, 0}});
    const auto material = Material::Unlit(BlendMode::Premultiplied, world.portrait);
    // Drawn over the frame already on the screen, with no new frame in between, so any difference
    // comes from the overlay.
    Renderer::DrawOverlay(frame, *material, nullptr, PixelRect{0, 0, 100, 192});
    const Image after = Renderer::ReadScreen();

    EXPECT_NE(after.At(90, 96), before.At(90, 96));
    EXPECT_EQ(after.At(110, 96), before.At(110, 96)) << "clipped";
    // Inside both the quad and the clip rectangle, but the portrait is clear here and the world
    // shows through.
    EXPECT_EQ(after.At(3, 3), before.At(3, 3));
}

} // namespace
} // namespace sawline::test
