/*
 * Checks the camera's conversions between world, screen and clip space, and which camera counts as
 * the main one. Screen points are in pixels from the lower left corner, with the distance along
 * the view as z.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace sawline::test {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected)
{
    EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Camera, SeesXToTheRightAndYUpWhenLookingAlongZ)
{
    Screen::Resize({500, 1000});
    Camera& camera = Spawn<Camera>();
    camera.fieldOfView = 90;

    // At a depth of 10, a field of view of 90 degrees reaches 10 up and, at half the width, 5
    // sideways. So x is (2.5 / 5 + 1) / 2 * 500 = 375 and y is (5 / 10 + 1) / 2 * 1000 = 750.
    ExpectNear(camera.WorldToScreenPoint({2.5f, 5, 10}), {375, 750, 10});
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -3}).z, 0);
    ExpectNear(camera.FrustumCorners(10)[0], {-5, -10, 10});
    ExpectNear(camera.FrustumCorners(10)[1], {-5, 10, 10});

    camera.isOrthographic = true;
    camera.orthographicSize = 4;
    // The size is half the height: 4 up and 2 sideways. x = -2 is therefore the left edge, and
    // depth no longer matters to x and y.
    ExpectNear(camera.WorldToScreenPoint({-2, 2, 77}), {0, 750, 77});
}

TEST(Camera, ConversionsAgreeWithEachOtherAndWithThePicture)
{
    Camera& camera = Spawn<Camera>();
    camera.GetTransform().SetPosition({3, 20, -12});
    camera.GetTransform().SetEulerAngles({55, 20, 0});
    const Vec3 point(6, 1, 2);

    for (const bool isOrthographic : {false, true}) {
        camera.isOrthographic = isOrthographic;
        const Vec3 screen = camera.WorldToScreenPoint(point);
        ExpectNear(camera.ScreenToWorldPoint(screen), point);

        const Ray ray = camera.ScreenPointToRay(screen);
        ExpectNear(ray.At(glm::distance(ray.origin, point)), point);

        const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
        // Takes clip space, from -1 to 1 after the division by w, to pixels.
        ExpectNear({(Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(Screen::Size()), screen.z}, screen);
    }
}

TEST(Camera, TheMainOneIsEnabledAndDrawsToTheScreen)
{
    // A camera that draws into a texture does not count as the main one.
    Spawn<Camera>().targetTexture = std::make_shared<Texture>(8, 8);
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& camera = Spawn<Camera>();
    EXPECT_EQ(Camera::Main(), &camera);
    camera.Object().Destroy();
    // Destruction takes effect with the frame, not at once.
    RunFrames();
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
} // namespace sawline::test
