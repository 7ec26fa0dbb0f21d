/*
 * Boots small made-up systems through a real scene load and reads the result from the log and the
 * scene tree. The boot tests cover the order of creation, a second load and a dependency that
 * comes too late. The last test follows the scene loader by letting scenes and events append to
 * one string, so that their order can be compared at once.
 */
#include "core/boot/SystemsBootstrapper.h"
#include "core/log/LogSystem.h"
#include "core/scenes/SceneLoader.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using enum BootType;
using testing::ElementsAre;

struct Provider : Component {};

struct Consumer : Component, IDependencyReceiver {
    void ReceiveDependencies(const Dependencies& dependencies) override
    {
        dependencies.Inject(*this, &Consumer::Construct, "Construct");
    }
    void Construct(Provider& injected) { provider = injected; }

    Ref<Provider> provider;
};

// Takes the usual builder of the type but a name of its own, so that several systems of one type
// can be told apart in the log.
template<class T>
SystemTemplate Named(std::string name)
{
    return {std::move(name), SystemOf<T>().build};
}

void LoadBootScene(std::vector<BootableSystem> systems)
{
    LogSystem::ActiveCategories = {LogCategory::SystemsBootstrapper};
    // The scene's builder copies the systems, since it runs again when a test loads the scene a
    // second time.
    Scenes::Register({{"Boot", [=](SceneObject& root) {
                           root.AddChildWith<SystemsBootstrapper>(
                               "Bootstrapper", SystemsBootPreset{{Essential, NonEssential}},
                               BootableSystemsConfig{{SystemType::Service, SystemType::GameLoop}, systems});
                       }}});
    Scenes::LoadNow(0);
}

TEST(Boot, CreatesSystemsOnceByGroupThenKind)
{
    // Listed out of order on purpose. Group goes before kind, which gives A, B, C. The Debug kind
    // and the Debug group are missing from the boot settings, so the last two are not created.
    LoadBootScene({{NonEssential, SystemType::Service, Named<Consumer>("C")},
                   {Essential, SystemType::GameLoop, Named<Provider>("B")},
                   {Essential, SystemType::Service, Named<Provider>("A")},
                   {Essential, SystemType::Debug, Named<Provider>("Unordered")},
                   {Debug, SystemType::Service, Named<Provider>("Unlisted")}});
    // The second load must create nothing and only report both groups as booted.
    Scenes::LoadNow(0);

    const std::string prefix = "[Systems Bootstrapper] [Boot] ";
    EXPECT_THAT(test::LoggedLines(),
                ElementsAre(prefix + "System created: A ", prefix + "System created: B ", prefix + "System created: C ",
                            prefix + "Essential is already booted ", prefix + "NonEssential is already booted "));
    // Both A and B hold a Provider, and the consumer gets the one that was created first.
    EXPECT_EQ(Scenes::FindFirst<Consumer>()->provider->Object().name, "A");
}

TEST(Boot, EndsAtADependencyThatIsBootedTooLate)
{
    test::ExpectException("Consumer.Construct ");
    // Group and kind are equal here, so the order of the list decides and the consumer is built
    // before its provider exists.
    LoadBootScene({{Essential, SystemType::Service, SystemOf<Consumer>()},
                   {Essential, SystemType::Service, SystemOf<Provider>()}});
    EXPECT_FALSE(Scenes::FindFirst<Provider>());
    EXPECT_TRUE(Scenes::KeptRoot().Children().empty());
}

TEST(SceneLoader, WrapsLevelNumbersAndPassesThroughTheBootScene)
{
    std::string story;
    const auto scene = [&](std::string name) {
        return SceneDefinition{name, [&, name](SceneObject&) { story += name; }};
    };
    Scenes::Register({scene("boot "), scene("one "), scene("two "), scene("three ")});
    // Scene 0 is the boot scene and three levels follow it, so level 4 wraps to 1 and level 6 to
    // 3.
    for (const auto& [level, index] : {std::pair(3, 3), {4, 1}, {6, 3}, {7, 1}})
        EXPECT_EQ(SceneLoader::ClampSceneIndex(level), index);

    Scenes::LoadNow(0);
    SceneLoader& loader = test::Spawn<SceneLoader>();
    loader.OnSceneTransition.SubscribeForever([&] { story += "leaving "; });
    loader.OnSceneLoaded.SubscribeForever([&] { story += "loaded "; });
    std::vector<float> progress;
    loader.OnLoadingProgressChanged.SubscribeForever([&](float value) { progress.push_back(value); });

    // Only level 1 gets loaded. Zero and the negative number start no transition, and the request
    // for 2 comes while one is under way.
    for (int level : {0, -1, 1, 2})
        loader.LoadScene(level);
    test::RunSeconds(1);
    EXPECT_FALSE(progress.empty());
    // Finding no neighbours where the first is at least the second means that progress rises
    // strictly.
    EXPECT_EQ(std::ranges::adjacent_find(progress, std::greater_equal()), progress.end());

    loader.LoadScene(6);
    test::RunSeconds(1);
    // The first load starts in the boot scene and does not enter it again, while the second passes
    // through it.
    EXPECT_EQ(story, "boot leaving one loaded leaving boot three loaded ");
    EXPECT_TRUE(SceneLoader::IsActiveSceneLast());
}

} // namespace
} // namespace sawline
