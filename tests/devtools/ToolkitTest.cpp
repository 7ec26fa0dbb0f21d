/*
 * Checks number formatting, the inspection camera and the frame rate label, then the level
 * editor's footprint, brush list and noise report. The camera and footprint tests share one
 * overhead camera with simple geometry, so expected distances follow from its height. Input is fed
 * first and takes effect in the frames run afterwards.
 */
#include "devtools/leveleditor/LevelEditorController.h"
#include "devtools/leveleditor/TopDownFrustumCulling.h"
#include "devtools/toolkit/FPSCounter.h"
#include "devtools/toolkit/Numeric.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/Input.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

using namespace Peltwick;
using namespace Peltwick::TrainLevelEditor;

// Ten units above the origin, looking down.
Camera& CameraOverhead()
{
    Camera& camera = Spawn<Camera>();
    // At 90 degrees half the view is as wide as the camera is high, so from 10 units up the ground
    // is seen 10 units each way along z.
    camera.fieldOfView = 90;
    camera.GetTransform().SetPosition({0, 10, 0});
    camera.GetTransform().SetEulerAngles({90, 0, 0});
    return camera;
}

TEST(Toolkit, NumbersAreShortenedAndRemapped)
{
    for (const auto& [number, text] : {std::pair{999, "999"}, {1500, "1.5k"}, {2'000'000, "2.0m"}})
        EXPECT_EQ(Numeric::FormatNumber(number), text);
    EXPECT_FLOAT_EQ(Numeric::Remap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150);
    // With integers 5 / 10 is 0, so the result stays at the lower bound.
    EXPECT_EQ(Numeric::Remap(5, 0, 10, 100, 200), 100);
}

TEST(Toolkit, TheInspectionCameraZoomsAndSwitchesProjection)
{
    Camera& camera = CameraOverhead();
    camera.Object().Add<SceneViewCameraController>();
    Input::FeedWheel(1);
    RunFrames();
    EXPECT_NEAR(camera.GetTransform().Position().y, 5, 1e-4f);

    Input::FeedKey("O", true);
    RunFrames();
    EXPECT_NEAR(camera.orthographicSize, 10, 1e-3f);
    Input::FeedWheel(3);
    RunFrames();
    EXPECT_EQ(camera.orthographicSize, 1);
}

TEST(Toolkit, TheFrameRateLabelSettles)
{
    SceneObject& canvas = AddRectWith<Canvas>(Scenes::Root(), "Canvas", Place::Fill()).Object();
    canvas.Add<FPSCounter>();
    RunFrames(200, 1 / 29.5);
    EXPECT_EQ(canvas.FindInChildren<Text>()->text, "FPS: 30");
}

TEST(LevelEditor, AToleranceWidensOnlyItsOwnSideOfTheFootprint)
{
    const GroundFootprint footprint = TopDownFrustumCulling::GetProjectedFrustumCorners(CameraOverhead(), {.top = 4});
    // The tolerance of 4 moves the upper edge from 10 to 14, so 12 is in and 15 out; the lower
    // edge stays at -10.
    for (const auto [z, isInside] : {std::pair{12.0f, true}, {15.0f, false}, {-9.0f, true}, {-11.0f, false}})
        EXPECT_EQ(footprint.Contains({0, z}), isInside) << z;
}

TEST(LevelEditor, BrushesAndNoiseScoresAreListedInOrder)
{
    const auto oak = std::make_shared<DefaultTileBlueprint>();
    oak->name = "Oak";
    const LevelEditorControllerConfig config{
        .resourceTileArgsList = {RegularResourceTileArgs{{oak}}, GemstoneTileArgs{}}};
    using testing::Pair;
    // Numbers follow the order of the argument list after Rails at 1; arguments without a
    // blueprint, as for the gemstones, get the empty entry.
    EXPECT_THAT(config.GetBrushDropdown(), testing::ElementsAre(Pair("Water", 0), Pair("Grass", -1), Pair("Rails", 1),
                                                                Pair("Oak", 2), Pair("-- Empty --", 3)));

    const ByteLevelEvaluationDataset dataset{.noiseTexScore = {{"a", -1}, {"b", 2}, {"c", -4}, {"d", 0}}};
    dataset.PrintWorstNoises();
    // Only negative scores are listed, lowest first, all in one log entry.
    EXPECT_EQ(LoggedLines().back(), "c: -4\na: -1\n");
}

} // namespace
} // namespace sawline::test
