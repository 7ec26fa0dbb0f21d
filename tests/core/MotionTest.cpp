/*
 * Checks the motion helpers against values worked out by hand, with the clock set to chosen frame
 * lengths. Easing curves, progress steps, damping and the spring are called directly, while delays
 * and decorations run on spawned components through simulated seconds.
 */
#include "core/decor/Floater.h"
#include "core/decor/SimpleRotation.h"
#include "core/helpers/Delays.h"
#include "core/motion/Paths.h"
#include "core/motion/Progress.h"
#include "core/motion/SecondOrderDynamics.h"
#include "core/motion/VTween.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using namespace VTween;
using testing::ElementsAre;

TEST(Easing, CurvesRunFromZeroToOneWithoutAJump)
{
    const std::function<float(float)> curves[] = {InSine,
                                                  OutSine,
                                                  InOutSine,
                                                  InQuad,
                                                  OutQuad,
                                                  InOutQuad,
                                                  InCubic,
                                                  OutCubic,
                                                  InOutCubic,
                                                  InQuart,
                                                  OutQuart,
                                                  InOutQuart,
                                                  InQuint,
                                                  OutQuint,
                                                  InOutQuint,
                                                  InExpo,
                                                  OutExpo,
                                                  InOutExpo,
                                                  InCirc,
                                                  OutCirc,
                                                  InOutCirc,
                                                  InBounce,
                                                  OutBounce,
                                                  InOutBounce,
                                                  [](float time) { return InBack(time, 2); },
                                                  [](float time) { return OutBack(time, 2); },
                                                  [](float time) { return InOutBack(time, 2); },
                                                  [](float time) { return OutElastic(time, 0, 0); },
                                                  [](float time) { return InOutElastic(time, 0, 0); }};
    for (const auto& curve : curves) {
        // The index in the table names the curve that failed.
        SCOPED_TRACE(&curve - curves);
        // Times outside 0 to 1 must be clamped to the ends.
        EXPECT_NEAR(curve(-3), 0, 1e-6);
        EXPECT_NEAR(curve(7), 1, 1e-6);
        // A thousandth of the way may change the value by at most 0.05, which catches branches of
        // a curve that do not meet.
        for (float time = 0; time < 1; time += 0.001f)
            ASSERT_NEAR(curve(time), curve(time + 0.001f), 0.05) << time;
    }
    // With time - 1 = -0.5 this is 1 + 3 * -0.125 + 2 * 0.25, an overshoot of an eighth.
    EXPECT_FLOAT_EQ(OutBack(0.5f, 2), 1.125f);
    EXPECT_FLOAT_EQ(OutBounce(0.5f), 0.765625f);
    EXPECT_FLOAT_EQ(JumpLinear(0.25f), 0.75f);
    EXPECT_FLOAT_EQ(JumpSineConfigurable(0.1f, 10), 0.5f);
}

TEST(Progress, ShowsItsFinalStateExactlyOnce)
{
    const auto stepsOf = [](float duration) {
        std::vector<float> seen;
        for (float progress : Steps(duration))
            seen.push_back(progress);
        return seen;
    };
    Time::BeginFrame(0.09375);
    // Each frame adds 0.09375 / 0.25 = 0.375. The fourth value would be 1.125 and is shown as 1.
    EXPECT_THAT(stepsOf(0.25f), ElementsAre(0, 0.375f, 0.75f, 1));
    EXPECT_THAT(stepsOf(0.01f), ElementsAre(0, 1));
    // Without a duration only the final state is shown.
    EXPECT_THAT(stepsOf(0), ElementsAre(1));

    std::vector<float> seen;
    // The loop shows 1 and must then end, so the helper has to stop at 1 once and step beyond it
    // on the next call.
    for (float progress = 0; progress <= 1; Helpers::UpdateProgress(progress, 0.25f, true))
        seen.push_back(progress);
    EXPECT_EQ(seen, stepsOf(0.25f));
}

TEST(Damping, NeverStepsPastTheTarget)
{
    Time::BeginFrame(0.1);
    float speed = 0;
    // A distance of 4 over 0.4 seconds is a speed of 10, which makes 1 in a frame of 0.1 seconds.
    EXPECT_FLOAT_EQ(Helpers::GetPositionWithDamping({0, 0, 0}, {4, 0, 0}, 0.4f, speed).x, 1);
    EXPECT_FLOAT_EQ(speed, 10);
    // Here the speed would carry it more than 13 units in the frame, so the step ends on the
    // target.
    EXPECT_EQ(Helpers::GetPositionWithDamping({0, 0, 0}, {4, 0, 0}, 0.03f, speed), Vec3(4, 0, 0));
}

TEST(Spring, SettlesOnItsInputAndOvershootsOnlyWhenUnderdamped)
{
    const auto peakOf = [](float damping, float step) {
        SecondOrderDynamics spring(2, damping, 0, 0);
        float peak = 0;
        for (int i = 0; i < 600; ++i)
            peak = std::max(peak, spring.Update(step, 1));
        // By now the spring has had 600 steps to come to rest, whatever its damping.
        EXPECT_NEAR(spring.Update(step, 1), 1, 1e-3);
        return peak;
    };
    EXPECT_LT(peakOf(1, 0.016f), 1.001f);
    EXPECT_GT(peakOf(0.25f, 0.016f), 1.3f);
    // A step of ten seconds is far longer than the spring's swing, and it must still not blow up.
    EXPECT_LT(peakOf(0.5f, 10), 2);
}

TEST(Delays, EndWithTheirOwnersDeactivation)
{
    Component& staying = test::Spawn<Component>();
    Component& leaving = test::Spawn<Component>();
    int calls = 0;
    CallWithDelay(staying, 1, [&] { calls += 1; });
    // The two callbacks add different amounts, so the sum tells which of them ran: 1 for the
    // staying owner, 10 for the leaving one.
    leaving.StartRoutine(ContinueOnSuccess(AfterDelay(1, nullptr), [&] { calls += 10; }));
    test::RunSeconds(0.9);
    EXPECT_EQ(calls, 0);
    // At 0.9 seconds the delay is still pending, so its callback must be dropped.
    leaving.Object().SetActive(false);
    test::RunSeconds(0.2);
    EXPECT_EQ(calls, 1);
}

TEST(Decor, SpinsAndFloatsWithTheClock)
{
    const Transform& spinner = test::Spawn<SimpleRotation>(Vec3(0, 90, 0)).GetTransform();
    const Transform& floater = test::Spawn<Floater>(pi / 2, 0.5f).GetTransform();
    test::RunSeconds(5);
    // Five seconds at 90 degrees each make 450, which is a full turn and 90.
    EXPECT_NEAR(spinner.LocalEulerAngles().y, 90, 0.01);
    // The phase is 5 * pi / 2, a full cycle and a quarter, where the sine is 1 and the offset
    // along x is the whole 0.5.
    EXPECT_LT(glm::distance(floater.LocalPosition(), Vec3(0.5f, 0, 0)), 1e-3);
}

} // namespace
} // namespace sawline
