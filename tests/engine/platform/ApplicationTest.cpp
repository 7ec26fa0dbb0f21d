/*
 * Checks the order in which the application calls its scene, from the first callback to teardown,
 * and how its clocks behave in the background. Components and callbacks write their names into one
 * shared list, which the tests compare as a whole, so an extra call fails just like a missing one.
 * The first test runs the real window loop and the second steps the application by hand.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

#include <csignal>

namespace sawline::test {
namespace {

using testing::ElementsAre;

std::vector<std::string> happenings;

class Witness : public Component {
    void OnCreate() override { happenings.push_back("create"); }
    void OnFrame() override { happenings.push_back("frame"); }
    void OnDestroy() override { happenings.push_back("destroy"); }
    void OnAppPause(bool isPaused) override
    {
        happenings.push_back(isPaused ? "pause" : "resume");
        // Writes a preference during the pause, the last call before teardown in which a component
        // can save.
        Platform::Prefs().SetInt("paused", isPaused);
    }
};

class Signaller : public Component {
public:
    explicit Signaller(int signal) : signal(signal) {}

private:
    // Raises the signal from inside a frame, so the loop receives it in the middle of its work.
    void OnFrame() override { std::raise(signal); }

    int signal;
};

class QuitSignal : public testing::TestWithParam<int> {};

TEST_P(QuitSignal, PausesAndSavesBeforeTeardown)
{
    Scenes::Register({{"Only", [](SceneObject& root) {
                           root.AddChildWith<Witness>("Witness");
                           root.AddChildWith<Signaller>("Signaller", GetParam());
                       }}});
    Application::OnBeforeFirstScene.SubscribeForever([] { happenings.push_back("before"); });
    Application::OnAfterFirstScene.SubscribeForever([] { happenings.push_back("after"); });
    // Must come before the loop runs: by default either signal would end the whole test process.
    Application::CatchQuitSignals();

    Window window = Window::Offscreen();
    RunInWindow(window);

    // The single "frame" shows that the loop stops after the frame in which the signal came.
    EXPECT_THAT(happenings, ElementsAre("before", "create", "after", "frame", "pause", "destroy"));
    // Read through a separate Preferences object after the loop has returned.
    EXPECT_EQ(Preferences().GetInt("paused"), 1);
}

INSTANTIATE_TEST_SUITE_P(Application, QuitSignal, testing::Values(SIGINT, SIGTERM));

TEST(Application, OnlyTheUnscaledClockRunsInTheBackground)
{
    Spawn<Witness>();
    Application::SetInBackground(true);
    // Repeating the same state must not send a second pause.
    Application::SetInBackground(true);
    // A minute in the background moves only the unscaled clock and gives components no frame. The
    // later step of 0.05 moves both, which makes 60.05 against 0.05.
    Application::Step(60);
    Application::SetInBackground(false);
    Application::Step(0.05);

    EXPECT_THAT(happenings, ElementsAre("create", "pause", "resume", "frame"));
    EXPECT_FLOAT_EQ(Time::Now(), 0.05f);
    EXPECT_DOUBLE_EQ(Time::UnscaledNow(), 60.05);
}

} // namespace
} // namespace sawline::test
