/*
 * Checks the pools that recycle components, raw memory and effects, and the helper that switches a
 * particle system off after its last play. The tests take items, give them back and compare
 * identities, active flags or byte counts to see what was reused. Frames or scene loads are run in
 * between, because destruction and the release of memory show only after them.
 */
#include "core/helpers/OneShotParticles.h"
#include "core/pools/GenericPool.h"
#include "core/pools/PooledMemory.h"
#include "core/pools/VfxPool.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

struct Coin : Component {};
using CoinPool = GenericPool<Coin>;

Coin& BuildCoin(SceneObject& parent)
{
    return parent.AddChildWith<Coin>("Coin");
}

TEST(Pool, HandsOutTheOldestParkedItemAndGrowsWhenEmpty)
{
    EXPECT_FALSE(CoinPool::Instance());
    EXPECT_EQ(test::CountLogged("Coin not found in the scene."), 1);

    // One coin is prepared, so the first Get below takes it and the second has to build another.
    CoinPool& pool = test::Spawn<CoinPool>(BuildCoin, 1);
    const Ref second(test::Spawn<CoinPool>(BuildCoin));
    test::RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(CoinPool::Instance().Get(), &pool);

    Coin& warmed = pool.Get();
    Coin& grown = pool.Get();
    // Grown is parked first, so Get must bring it back before warmed; last in, first out would
    // return warmed.
    pool.Add(grown);
    pool.Add(warmed);
    EXPECT_FALSE(grown.Object().IsActiveSelf());
    EXPECT_EQ(&pool.Get(), &grown);
    EXPECT_TRUE(grown.Object().IsActiveSelf());
    EXPECT_EQ(pool.Container().Children().size(), 2);
}

// Counts what the pool holds of the system's memory.
struct CountedMemory : std::pmr::memory_resource {
    void* do_allocate(size_t bytes, size_t alignment) override
    {
        held += bytes;
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* block, size_t bytes, size_t alignment) override
    {
        held -= bytes;
        std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
    }
    bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }

    size_t held = 0;
};

TEST(PooledMemory, GivesALevelsBlocksBackWhenTheNextBeginsWithoutThem)
{
    Scenes::Register({{"Boot", [](SceneObject&) {}}, {"Level", [](SceneObject&) {}}});
    // Declared before the pool so that it is destroyed after it and can still take back what the
    // pool releases at the end.
    CountedMemory system;
    PooledMemory pool(&system);
    const auto fill = [&](size_t count) {
        std::vector<void*> blocks(count);
        std::ranges::generate(blocks, [&] { return pool.allocate(48); });
        return blocks;
    };
    const auto empty = [&](std::span<void* const> blocks) {
        for (void* block : blocks)
            pool.deallocate(block, 48);
    };

    empty(fill(20'000));
    const size_t largeField = system.held;
    empty(fill(20'000));
    EXPECT_EQ(system.held, largeField) << "within a level the blocks are used again";

    // No block is out at this load, so the pool may release everything; 100 blocks then need 4,800
    // bytes where 20,000 needed 960,000.
    Scenes::LoadNow(1);
    const std::vector<void*> smallField = fill(100);
    EXPECT_LT(system.held, largeField / 10);

    Scenes::LoadNow(0);
    const std::vector<void*> more = fill(20'000);
    // Left out of the frees by subspan(1), so one block is still out at the next load; the sevens
    // would show if its memory were released and used again.
    void* const survivor = smallField.front();
    std::memset(survivor, 7, 48);
    empty(more);
    empty(std::span(smallField).subspan(1));
    Scenes::LoadNow(1);
    empty(fill(10));
    EXPECT_GE(system.held, largeField) << "nothing goes back while one block is still alive";
    EXPECT_EQ(static_cast<unsigned char*>(survivor)[47], 7);
    pool.deallocate(survivor, 48);
}

TEST(VfxPool, EveryEffectThatDoesNotLoopReturnsByItself)
{
    VfxPool& pool = test::Spawn<VfxPool>();
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<VfxType>>([&](auto type) {
        SCOPED_TRACE(type.name);
        PoolableVfx* effect = pool.Get(type.value);
        ASSERT_TRUE(effect);
        int completions = 0;
        effect->SetCompletionCallback([&](PoolableVfx&) { ++completions; });
        effect->Object().SetActive(true);
        test::RunSeconds(6);
        EXPECT_EQ(effect->IsInPool, !effect->Vfx.settings.isLooping);
        // A looping effect is still out after six seconds and is returned by hand, so both kinds
        // end with one completion.
        if (!effect->IsInPool)
            effect->ReturnToPool();
        EXPECT_EQ(completions, 1);
    });
}

TEST(VfxPool, NeverHandsOutAnEffectTwiceOrADestroyedOne)
{
    const VfxPoolConfig config{{{VfxType::Poof}}};
    VfxPool& pool = test::Spawn<VfxPool>(config);
    EXPECT_FALSE(pool.Get(VfxType::Burn));
    EXPECT_EQ(test::CountLogged("There are no vfx prefabs by type(Burn)"), 1);

    const Ref<PoolableVfx> effect = pool.Get(VfxType::Poof);
    effect->Object().SetActive(true);
    effect->ReturnToPool();
    // The first Get reuses the returned effect; the second must give another, because this one is
    // out again.
    EXPECT_EQ(pool.Get(VfxType::Poof), effect.Get());
    EXPECT_NE(pool.Get(VfxType::Poof), effect.Get());

    SceneObject& tile = Scenes::Root().AddChild("Tile");
    effect->Object().SetParent(tile);
    effect->Object().SetActive(true);
    tile.Destroy();
    test::RunFrames();
    EXPECT_FALSE(effect);
    EXPECT_TRUE(pool.Get(VfxType::Poof));
}

TEST(OneShotParticles, StayOnUntilTheLastPlayIsOver)
{
    ParticleSystem& particles = test::Spawn<ParticleSystem>();
    particles.settings.duration = 1;
    RoutineSlot slot;
    // The plays start at 0 and 0.8 s. At 1.6 s the first is past its end at 1.0, yet the object
    // stays on; the second ends at 1.8, so it is off at 1.9.
    for (int play = 0; play < 2; ++play) {
        PlayOneShot(particles, slot);
        test::RunSeconds(0.8);
        EXPECT_TRUE(particles.Object().IsActiveSelf());
    }
    test::RunSeconds(0.3);
    EXPECT_FALSE(particles.Object().IsActiveSelf());
}

} // namespace
} // namespace sawline
