/*
 * Runs the scale and alpha animations frame by frame and checks their values and how often they
 * report an end. The fixture's Play counts the finishes in one member, so each total covers the
 * whole test so far. The alpha test instead records the order in which two callbacks arrive.
 */
#include "core/ui/UIAlphaAnimation.h"
#include "core/ui/UIScaleAnimation.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace sawline {
namespace {

using namespace test;

class ScaleAnimation : public testing::Test {
protected:
    ScaleAnimation() { animation.scalingTranform = animation.GetTransform(); }

    void Play()
    {
        animation.Play([this] { ++finishes; });
    }
    float Scale() const { return animation.GetTransform().LocalScale().x; }

    UIScaleAnimation& animation = Spawn<UIScaleAnimation>();
    int finishes = 0;
};

TEST_F(ScaleAnimation, GrowsQuicklyAndShrinksSlowlyAtFirst)
{
    for (const bool isGrowing : {true, false}) {
        animation.hasEaseIn = isGrowing;
        animation.hasEaseOut = !isGrowing;
        animation.startSize = Vec3(isGrowing ? 0 : 1);
        animation.endSize = Vec3(isGrowing ? 1 : 0);
        RunFrames(1, 0.035);
        Play();
        RunFrames(5, 0.035);
        // Five frames of 0.035 s make 0.175 s, and 0.875 is 1 - 0.5 cubed, a cubic curve half way
        // through; growing and shrinking both pass through it there.
        EXPECT_NEAR(Scale(), 0.875f, 0.001f);
        RunSeconds(0.25);
        EXPECT_EQ(Scale(), animation.endSize.x);
    }
    EXPECT_EQ(finishes, 2);
}

TEST_F(ScaleAnimation, ReportsEveryPulseUntilItEndsOrIsDisposed)
{
    Play();
    RunSeconds(5);
    EXPECT_EQ(finishes, 3);
    EXPECT_EQ(Scale(), 1);

    animation.startDelay = 1;
    Play();
    Play();
    RunSeconds(0.5);
    // Disposed at 0.5 s, before the delay of 1 ends, neither play may report; nor may the one
    // started while the object is off.
    animation.Dispose();
    animation.Object().SetActive(false);
    Play();
    RunSeconds(5);
    EXPECT_EQ(finishes, 3);

    animation.Object().SetActive(true);
    animation.ChangeLooping(true);
    Play();
    RunSeconds(5);
    animation.ChangeLooping(false);
    RunSeconds(10);
    EXPECT_EQ(finishes, 9);
}

TEST(AlphaAnimation, LetsOverlappingFadesBothFinish)
{
    auto& fade = Spawn<UIAlphaAnimation>();
    fade.image = AddRectWith<UIImage>(fade, "Image", {});
    std::string order;
    fade.Play(0, 0.75f, [&] { order += "in "; });
    // The first fade is still running here, and both must report although the second sets the
    // final alpha.
    RunSeconds(0.1);
    fade.Play(0.75f, 0, [&] { order += "out"; });
    RunSeconds(1);
    EXPECT_EQ(order, "in out");
    EXPECT_EQ(fade.image->color.a, 0);
}

} // namespace

} // namespace sawline
