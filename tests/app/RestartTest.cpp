/*
 * Checks what survives when the game ends without a proper close. Each Play runs a session in a
 * process of its own, so nothing in memory reaches the next one and the second Play sees only what
 * the first had saved.
 */
#include "core/scenes/SceneLoader.h"
#include "engine/scene/Scenes.h"
#include "persistence/PersistenceManager.h"
#include "persistence/wallet/Inventory.h"
#include "playtest/Interface.h"
#include "progression/levels/LevelTracker.h"
#include "support/OwnProcess.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

// Boots the game and ends it as a crash would.
void Play(const std::function<void(playtest::Session&)>& play)
{
    test::InOwnProcess([&] {
        playtest::Session session;
        playtest::EnterLevel(session);
        play(session);
    });
}

void SaveCoinsMidLevel(playtest::Session& session, double coins)
{
    Inventory::Shared().coins.SetValue(coins);
    session.SetInBackground(true);
}

TEST(Restart, BringsBackTheLevelAndTheWallet)
{
    Play([](playtest::Session& session) {
        EXPECT_EQ(Scenes::ActiveName(), "Meadow");
        SaveCoinsMidLevel(session, 42);
        // The gems are set after the session went to the background and must still come back, so
        // they cannot depend on that step.
        Inventory::Shared().gems.SetValue(7);
    });
    Play([](playtest::Session&) {
        EXPECT_EQ(Inventory::Shared().coins.Value(), 42);
        EXPECT_EQ(Inventory::Shared().gems.Value(), 7);
    });
}

TEST(Restart, AfterACrashAtTheWinTheNextLevelStartsFresh)
{
    Play([](playtest::Session& session) {
        SaveCoinsMidLevel(session, 42);
        // The coins were saved during the first level, so a start in the second must drop them.
        LevelTracker::SetActiveLevel(2);
    });
    Play([](playtest::Session&) {
        EXPECT_EQ(Scenes::ActiveName(), "Desert");
        EXPECT_EQ(Inventory::Shared().coins.Value(), 0);
    });
}

TEST(Restart, KeepsACacheWhoseSourceIsALevelNumberOfALaterLoop)
{
    Play([](playtest::Session& session) {
        SaveCoinsMidLevel(session, 42);
        LevelTracker::SetActiveLevel(16);
        // With the source moved along to 16 the coins are kept, although level 16 plays scene 1 in
        // loop 2 and the two numbers differ.
        PersistenceManager::SetCacheSource(16);
    });
    Play([](playtest::Session&) {
        EXPECT_EQ(Scenes::ActiveIndex(), 1);
        EXPECT_EQ(LevelTracker::ActiveLoop(), 2);
        EXPECT_EQ(Inventory::Shared().coins.Value(), 42);
    });
}

} // namespace
} // namespace sawline
