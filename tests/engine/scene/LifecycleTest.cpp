/*
 * Checks the order in which components get their handlers, and how activation, destruction, app
 * pauses, exceptions and scene changes affect it, followed by events and transforms. Recorder and
 * PauseListener write an entry into the shared list of calls for each handler they record, and the
 * tests compare that list with the expected order. TakeCalls empties the list as it returns it, so
 * that the next comparison sees just what came after.
 */
#include "engine/scene/Singleton.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls()
{
    return std::exchange(calls, {});
}

class Recorder : public Component {
public:
    explicit Recorder(std::string id, int priority = 0) : id(std::move(id)), priority(priority) {}

    std::function<void(std::string_view handler)> hook;

private:
    void Record(std::string handler)
    {
        // Written before the hook runs, so a hook that throws still leaves its entry.
        calls.push_back(id + " " + handler);
        if (hook)
            hook(handler);
    }

    int Priority() const override { return priority; }
    void OnCreate() override { Record("create"); }
    void OnEnable() override { Record("enable"); }
    void OnFirstFrame() override { Record("first"); }
    void OnFrame() override { Record("frame"); }
    void OnLateFrame() override { Record("late"); }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override { Record("destroy"); }

    std::string id;
    int priority;
};

TEST(Lifecycle, HandlersWaitForTheBuilderAndRunByPriorityThenCreation)
{
    Instantiate([] {
        Spawn<Recorder>("a");
        // The inner builder does not set its own handlers off; they wait for the outer one to
        // return.
        Instantiate([] { Spawn<Recorder>("b"); });
        Spawn<Recorder>("early", -1);
        EXPECT_THAT(calls, IsEmpty());
    });
    // A lower priority goes first, so "early" leads although it was spawned last. Creating and
    // enabling come as a pair for each component.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("early create", "early enable", "a create", "a enable", "b create", "b enable"));
    RunFrames();
    // Here one handler reaches all components before the next handler begins.
    EXPECT_THAT(TakeCalls(), ElementsAre("early first", "a first", "b first", "early frame", "a frame", "b frame",
                                         "early late", "a late", "b late"));
}

TEST(Lifecycle, AnInactiveObjectIsCreatedWhenFirstActivatedAndKeepsItsPlaceInTheOrder)
{
    Recorder& sleeper = Instantiate([]() -> Recorder& {
        Recorder& recorder = Spawn<Recorder>("a");
        // Switched off while the builder still runs, so not even OnCreate is called.
        recorder.Object().SetActive(false);
        return recorder;
    });
    Spawn<Recorder>("b");
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("b create", "b enable", "b first", "b frame", "b late"));

    // OnCreate runs once, at the first activation, while enabling and disabling follow each
    // switch. OnFirstFrame waits for the frame and also comes once.
    sleeper.Object().SetActive(true);
    sleeper.Object().SetActive(false);
    sleeper.Object().SetActive(true);
    RunFrames();
    // "a" is older than "b" and goes first in the frame, although it woke up later.
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable", "a disable", "a enable", "a first", "a frame",
                                         "b frame", "a late", "b late"));
}

TEST(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences)
{
    const Ref<Recorder> parent = Spawn<Recorder>("a");
    const Ref<Recorder> child = parent->Object().AddChildWith<Recorder>("Child", "b");
    RunFrames();
    TakeCalls();

    child->Object().Destroy();
    parent->Object().Destroy();
    // Destroying an object twice, or a child as well as its parent, still gives one OnDisable and
    // one OnDestroy each.
    parent->Object().Destroy();
    // Until the end of the frame the object lives on and still gets its frame handlers.
    EXPECT_TRUE(child);
    RunFrames();
    // The parent goes first although the child was destroyed before it, and both are disabled
    // before either is destroyed.
    EXPECT_THAT(TakeCalls(), ElementsAre("a frame", "b frame", "a late", "b late", "a disable", "b disable",
                                         "a destroy", "b destroy"));
    EXPECT_FALSE(child);
    // A reference to something destroyed tests as false and throws when it is followed.
    EXPECT_THROW(parent->Object(), std::logic_error);
    RunFrames();
    EXPECT_THAT(calls, IsEmpty());
}

// Records app pauses alone, in the same list and with the same kind of priority as Recorder.
class PauseListener : public Component {
public:
    explicit PauseListener(std::string id, int priority = 0) : id(std::move(id)), priority(priority) {}

private:
    int Priority() const override { return priority; }
    void OnAppPause(bool isPaused) override { calls.push_back(id + (isPaused ? " pause" : " resume")); }

    std::string id;
    int priority;
};

TEST(Lifecycle, PausesReachTheActiveListenersInOrderAndThoseThatCameLater)
{
    Spawn<Recorder>("deaf");
    Spawn<PauseListener>("a");
    PauseListener& sleeper = Spawn<PauseListener>("b");
    sleeper.Object().SetActive(false);
    const Ref<PauseListener> doomed = Spawn<PauseListener>("doomed");
    RunFrames();
    TakeCalls();

    Scenes::DeliverAppPause(true);
    // The handlers have run by the time DeliverAppPause() returns, with no frame needed. The
    // sleeping "b" hears nothing.
    EXPECT_THAT(TakeCalls(), ElementsAre("a pause", "doomed pause"));

    doomed->Object().Destroy();
    sleeper.Object().SetActive(true);
    Scenes::KeptRoot().AddChildWith<PauseListener>("Early", "early", -1);
    RunFrames();
    TakeCalls();
    Scenes::DeliverAppPause(false);
    // Between the two calls "doomed" has gone and "b" has woken. "early" leads by its priority,
    // although it came last and lives under the kept root.
    EXPECT_THAT(TakeCalls(), ElementsAre("early resume", "a resume", "b resume"));
}

TEST(Lifecycle, AnExceptionIsLoggedWithItsOwnerAndTheFrameGoesOn)
{
    Spawn<Recorder>("a").hook = [](std::string_view handler) {
        if (handler == "frame")
            throw std::runtime_error("derailed");
    };
    Spawn<Recorder>("b");
    // Has to be announced before the frame that throws. The log names the handler and the type of
    // the component.
    ExpectException("derailed (in OnFrame of test::Recorder");
    RunFrames();
    EXPECT_THAT(calls, testing::Contains("b frame"));
}

struct Service : KeptSingleton<Service> {};

TEST(Scenes, AChangeTearsDownUnderTheOldIndexCreatesUnderTheNewAndKeepsServices)
{
    std::vector<std::string> seen;
    // Both scenes are built by this function, so the second one brings another Service while the
    // first is still alive. The hook is set in time to see "create" because handlers wait for the
    // builder to return.
    const auto build = [&](SceneObject& root) {
        root.AddChildWith<Service>("Service");
        root.AddChildWith<Recorder>("Recorder", "r").hook = [&](std::string_view handler) {
            if (handler == "create" || handler == "destroy")
                seen.push_back(fmt::format("{} {}", handler, Scenes::ActiveIndex()));
        };
    };
    Scenes::Register({{"Boot", build}, {"Level", build}});
    Scenes::LoadNow(0);
    const Ref<Service> first = Service::Instance;

    const auto load = Scenes::LoadAsync(1);
    RunFrames();
    // One round of frames starts the load but does not finish it.
    EXPECT_FALSE(load->isDone);
    EXPECT_GT(load->progress, 0);
    RunFrames(10);

    EXPECT_TRUE(load->isDone);
    // The old recorder is destroyed while the index is still 0, and the new one is created when it
    // is already 1.
    EXPECT_THAT(seen, ElementsAre("create 0", "destroy 0", "create 1"));
    // The first Service is still the instance. The new scene holds none, and the kept root has one
    // child, so the second did not stay.
    EXPECT_TRUE(first && first == Service::Instance);
    EXPECT_EQ(Scenes::Root().Find<Service>(), nullptr);
    EXPECT_EQ(Scenes::KeptRoot().Children().size(), 1u);
}

struct Owner : Component {};

TEST(Event, ARaiseUsesTheListAsItStoodAndSkipsOwnersThatAreGone)
{
    // Held by a pointer so that a handler can destroy the event in the middle of its own raise.
    auto event = std::make_unique<Event<int>>();
    Owner first, removed, added;
    auto destroyed = std::make_unique<Owner>();
    // Changes everything a raise depends on: it removes a later subscriber, adds a new one,
    // destroys an owner and finally the event itself. Handlers may leave out the event's argument,
    // as this one does.
    event->Subscribe(first, [&] {
        event->Unsubscribe(removed);
        event->Subscribe(added, [] { calls.push_back("added"); });
        destroyed.reset();
        event.reset();
    });
    event->Subscribe(*destroyed, [] { calls.push_back("destroyed"); });
    event->Subscribe(removed, [](int value) { calls.push_back(fmt::format("removed {}", value)); });

    event->Raise(7);
    // "removed" was on the list when the raise began and is still called, "added" was not, and
    // "destroyed" is skipped because its owner is gone.
    EXPECT_THAT(calls, ElementsAre("removed 7"));
}

TEST(Transform, KeepsItsPlaceInTheWorldWhenItChangesParent)
{
    SceneObject& carrier = Scenes::Root().AddChild("Carrier");
    carrier.GetTransform().SetPosition({1, 0, 0});
    carrier.GetTransform().SetEulerAngles({0, 90, 0});
    carrier.GetTransform().SetLocalScale(2);
    Transform& load = Scenes::Root().AddChild("Load").GetTransform();
    load.SetPosition({5, 0, 0});

    load.Object().SetParent(carrier);
    // The load is 4 to the right of the carrier, which is turned by 90 degrees so that its forward
    // points there. Halved by the carrier's scale of 2, that is 2 along its z.
    EXPECT_LT(glm::distance(load.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(load.Forward(), Axis::forward), 1e-5f);
    EXPECT_EQ(load.WorldScale(), Vec3(1));

    carrier.GetTransform().SetRight(Axis::left);
    EXPECT_LT(glm::distance(carrier.GetTransform().Up(), Axis::up), 1e-5f);
    // With its right now pointing left, the carrier faces backwards. The load keeps its local
    // place and is carried along: 2 * 2 = 4 behind x = 1.
    EXPECT_LT(glm::distance(load.Position(), Vec3(1, 0, -4)), 1e-5f);
}

} // namespace
} // namespace sawline::test
