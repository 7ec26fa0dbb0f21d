/*
 * Plays curve animations through the service and compares the target's values frame by frame. The
 * fixture holds one slide, one target and one cache whose completions are counted, and the tests
 * vary the slide before they play it. Together they cover delay, reset, replacement, restart and
 * the loss of the target.
 */
#include "core/animation/AlphaAnimations.h"
#include "core/animation/AnimationService.h"
#include "core/animation/CurveAnimation.h"
#include "engine/assets/JsonReader.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIImage.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using testing::ElementsAre;

class Presets : public testing::Test {
protected:
    // Slides from x = 0 to x = 8 in four of the test's frames.
    CurveAnimation slide = FromJson<CurveAnimation>(JsonValue::Parse(R"({"duration": 0.25, "parameter": "Position",
        "useType": "AsAdditionToParameterValue", "ResetType": "ByCachedValueOnStart", "offset": [8, 0, 0],
        "curve": [[0, 0], [1, 1]]})"));

    Presets()
    {
        Time::BeginFrame(frameTime);
        cache.OnComplete = [this] { ++completions; };
    }

    std::vector<float> PositionsOver(int frames)
    {
        std::vector<float> positions;
        for (int i = 0; i < frames; ++i) {
            test::RunFrames(1, frameTime);
            positions.push_back(target.LocalPosition().x);
        }
        return positions;
    }

    // A sixteenth of a second is exact in binary, so the frames add up to the slide's 0.25 seconds
    // without rounding and positions can be compared exactly.
    static constexpr double frameTime = 0.0625;
    AnimationService& service = test::Spawn<AnimationService>();
    Transform& target = Scenes::Root().AddChild("Target").GetTransform();
    CurveAnimation::Cache cache;
    int completions = 0;
};

TEST_F(Presets, DrawTheLastFrameAndThenRestore)
{
    target.SetLocalPosition({1, 0, 0});
    cache.Delay = 2 * frameTime;
    service.PlayAnimation(cache, target, slide);
    // Two frames of delay stay at 1. Each of the next four adds a quarter of 8, up to 9, and only
    // the frame after that restores the start.
    EXPECT_THAT(PositionsOver(8), ElementsAre(1, 1, 3, 5, 7, 9, 1, 1));
    EXPECT_EQ(completions, 1);
}

TEST_F(Presets, WithoutDurationJumpToTheEnd)
{
    slide.duration = 0;
    slide.ResetType = ResetTypeID::ByAnimationLastValue;
    service.PlayAnimation(cache, target, slide);
    // The end value shows from the first frame, and this reset type keeps it there.
    EXPECT_THAT(PositionsOver(2), ElementsAre(8, 8));
    EXPECT_EQ(completions, 1);
}

TEST_F(Presets, FadeAnImageFromItsOwnAlpha)
{
    const auto fade = FromJson<ImageAlphaAnimation>(
        JsonValue::Parse(R"({"duration": 0.25, "useType": "RelativelyToDefaultValue", "curve": [[0, 1], [1, 0.5]]})"));
    ImageAlphaAnimation::Cache play;
    play.Image = AddRectWith<UIImage>(AddCanvas(Scenes::Root(), "Hud"), "Image", Place::Fill());
    play.Image->color.a = 0.5f;
    service.PlayAnimation(play, play.Image->GetTransform(), fade);
    test::RunSeconds(1);
    // The curve ends at 0.5 and scales the image's own alpha of 0.5, which gives 0.25.
    EXPECT_EQ(play.Image->color.a, 0.25f);
}

TEST_F(Presets, ShareATransformOnlyWhenAllAreParallel)
{
    CurveAnimation first = slide;
    first.IsSupportsParallelAnimations = true;
    // A copy with equal values still counts as another animation.
    const CurveAnimation second = first;
    std::array<CurveAnimation::Cache, 3> others;

    service.PlayAnimation(cache, target, first);
    service.PlayAnimation(others[0], target, second);
    service.PlayAnimation(others[1], target, first);
    // Playing the first animation again has replaced its earlier play in cache, while the play of
    // its copy goes on beside it.
    EXPECT_THAT(service.GetAnimationsWith(target), ElementsAre(&others[0], &others[1]));
    service.PlayAnimation(others[2], target, slide);
    EXPECT_THAT(service.GetAnimationsWith(target), ElementsAre(&others[2]));
    PositionsOver(10);
    // The play in cache was displaced and did not finish, so its callback must stay silent.
    EXPECT_EQ(completions, 0);
}

TEST_F(Presets, CanBeRestartedOnCompletionAndEndWithTheirTransform)
{
    cache.OnComplete = [this] {
        ++completions;
        service.PlayAnimation(cache, target, slide);
    };
    service.PlayAnimation(cache, target, slide);
    PositionsOver(12);
    // A slide is drawn for four frames and completes after them, so twelve frames hold two whole
    // plays and part of a third.
    EXPECT_EQ(completions, 2);

    target.Object().Destroy();
    test::RunSeconds(1);
    EXPECT_EQ(completions, 2);
}

} // namespace
} // namespace sawline
