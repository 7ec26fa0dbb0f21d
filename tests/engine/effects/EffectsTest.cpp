/*
 * Checks particle systems and animators by running them for a known time and counting what came
 * out. Most settings are written as JSON in the test and go through the same strict reader as data
 * files, so a misspelt member fails at once. The last test loads the effect and animation files
 * that ship with the game.
 */
#include "engine/assets/Assets.h"
#include "engine/effects/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/model/Model.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

template<class T>
T Parse(std::string_view text)
{
    return JsonReader(JsonValue::Parse(text), "test").Read<T>();
}

TEST(Particles, EmitTheSameAtAnyFrameRateAndCompleteOnceAfterTheirChildren)
{
    // A coarse and a fine frame rate must give the same counts, although bursts rarely fall on the
    // start of a frame.
    for (const int framesPerSecond : {15, 144}) {
        auto& head = Spawn<ParticleSystem>(Parse<ParticleSettings>(
            R"({"duration": 1, "lifetime": 2, "bursts": [{"count": 3, "repeatInterval": 0.4}]})"));
        head.Object().AddChildWith<ParticleSystem>(
            "Smoke", Parse<ParticleSettings>(R"({"duration": 1, "lifetime": 3, "rateOverTime": 10})"));
        head.deactivatesWhenCompleted = true;
        int completions = 0;
        head.OnCompleted.SubscribeForever([&] { ++completions; });

        // About 1.5 seconds. Bursts at 0, 0.4 and 0.8 emit three particles each within the
        // duration of 1, and with a lifetime of 2 all nine are still there.
        RunFrames(framesPerSecond * 3 / 2, 1.0 / framesPerSecond);
        EXPECT_EQ(head.ParticleCount(), 9u);
        // About 3.5 seconds in, the head's own particles are gone, but smoke emitted near the end
        // of its first second lives until almost 4. Completion has to wait for it.
        RunFrames(framesPerSecond * 2, 1.0 / framesPerSecond);
        EXPECT_EQ(completions, 0);
        RunFrames(framesPerSecond, 1.0 / framesPerSecond);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(head.Object().IsActiveSelf());
    }
}

TEST(Particles, FollowARateOverDistanceThatIsEditedWhileTheyRun)
{
    auto& smoke = Spawn<ParticleSystem>(Parse<ParticleSettings>(R"({"isLooping": true, "rateOverDistance": 2})"));
    // Standing still must emit nothing, however many frames pass.
    RunFrames(5);
    smoke.GetTransform().SetPosition({3, 0, 0});
    RunFrames();
    // Two particles for each unit over a way of 3 units make 6.
    EXPECT_EQ(smoke.ParticleCount(), 6u);

    // Changes the settings of the running system directly. The next move of 6 units must then add
    // nothing, while the earlier particles live on.
    smoke.settings.rateOverDistance = 0;
    smoke.GetTransform().SetPosition({9, 0, 0});
    RunFrames();
    EXPECT_EQ(smoke.ParticleCount(), 6u);
}

TEST(Animator, ATriggerPlaysItsStateOnceWithItsEventAndReturnsToRest)
{
    // The event sits exactly on the end of the state, where the transition leaves it, so it could
    // easily be skipped or fired twice. A fade of 0 makes Hop take full effect at once.
    const auto controller = Parse<AnimatorController>(R"({"states": [
        {"name": "Idle", "transitions": [{"to": "Hop", "trigger": "Go", "fade": 0}]},
        {"name": "Hop", "duration": 1, "events": [{"time": 1, "name": "Landed"}],
         "tracks": [{"y": [[0, 0], [1, 2]]}], "transitions": [{"to": "Idle", "atEnd": true}]}]})");
    auto& animator = Spawn<Animator>(controller);
    animator.GetTransform().SetPosition({0, 5, 0});
    std::vector<std::string> events;
    animator.OnClipEvent.SubscribeForever([&](std::string_view name) { events.emplace_back(name); });

    animator.SetTrigger("Go");
    RunSeconds(0.5);
    // Halfway along the track from 0 to 2 the offset is 1. It is added to the height of 5 where
    // the object stood and does not replace it.
    EXPECT_NEAR(animator.GetTransform().Position().y, 6, 1e-3f);
    RunSeconds(3);
    EXPECT_THAT(events, testing::ElementsAre("Landed"));
    EXPECT_EQ(animator.StateName(), "Idle");
    // Once back in Idle, which has no tracks, the object must return to its own height without a
    // leftover offset.
    EXPECT_NEAR(animator.GetTransform().Position().y, 5, 1e-3f);
}

TEST(Effects, EveryEffectAndAnimationFileLoads)
{
    for (const std::string& name : Assets::List("effects"))
        for (const ParticleSystem* system :
             BuildParticles(Scenes::Root(), name).Object().AllInChildren<ParticleSystem>())
            if (!system->settings.model.empty())
                EXPECT_NO_THROW(Model::Load(system->settings.model)) << name;
    for (const std::string& name : Assets::List("animations"))
        EXPECT_NO_THROW(Animator{name});
}

} // namespace
} // namespace sawline::test
