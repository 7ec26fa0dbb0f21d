/*
 * Breaks a save off at one file operation after another and checks that the next start still loads
 * a whole state. A stamp writes the same number everywhere, so cache modules with unequal numbers
 * reveal a torn save. The fixture wipes the storage, makes good saves, runs one save under a hook
 * that fails at a chosen operation, then reloads the scene and reads what the stamp received. The
 * tests raise the operation number until a save gets through untouched.
 */
#include "persistence/PersistenceManager.h"
#include "persistence/cache/Cache.h"
#include "persistence/files/ExceptionsProcessor.h"
#include "support/Frames.h"
#include "support/InterceptedFiles.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using testing::AnyOf;
using testing::Each;

// Writes one number, the save's generation, into all four cache modules and two long-term keys. 0 is "nothing saved".
struct GenerationStamp : Component,
                         IOrderable,
                         ICacheInitializationReceiver,
                         ICacheDeinitializationReceiver,
                         ILongtermDeinitializationReceiver {
    void OnInitialize(const Cache* cache) override
    {
        // A null cache becomes a default one, whose four fields are 0, so "nothing saved" reads as
        // generation 0 here just as it does in the keys.
        const Cache loaded = cache ? *cache : Cache();
        modules = {static_cast<int>(loaded.inventory.coins), loaded.trainState.maxSpeedLevel,
                   loaded.economyState.trainUpgradePricesState.addWagon,
                   loaded.environmentState.collectablesOnTrack.count};
        keys = {PersistenceManager::GetInt(Module::Inventory, "first", 0),
                PersistenceManager::GetInt(Module::Milestones, "second", 0)};
    }
    void OnDeinitialize(Cache& cache) override
    {
        cache.inventory.coins = generation;
        cache.trainState.maxSpeedLevel = generation;
        cache.economyState.trainUpgradePricesState.addWagon = generation;
        cache.environmentState.collectablesOnTrack.count = generation;
    }
    void OnDeinitialize() override
    {
        PersistenceManager::SetInt(Module::Inventory, "first", generation);
        PersistenceManager::SetInt(Module::Milestones, "second", generation);
    }

    int generation = 0;
    std::vector<int> modules;
    std::vector<int> keys;
};

enum class Mishap { ProcessStops, DiskStaysFull, DiskIsFullOnce };

// Nothing in the game catches it, and no file operation succeeds after it.
struct ProcessStopped {};

class InterruptedSave : public testing::TestWithParam<Mishap> {
protected:
    InterruptedSave()
    {
        // The callback sets stamp anew when the scene loads, so a reference taken before a load
        // must not be used after it.
        Scenes::Register({{"Level", [this](SceneObject& root) {
                               stamp = root.AddChildWith<GenerationStamp>("Stamp");
                               auto& manager = root.AddChildWith<PersistenceManager>("PersistenceManager");
                               manager.persistentObjects = {stamp};
                               // Progress has to stay below 1, because a finished level drops its
                               // coins from the save and the modules would no longer agree.
                               manager.localProgress = [] { return 0.5f; };
                           }}});
        ExceptionsProcessor::OnDiskFull.SubscribeForever([this] { wasDiskFullShown = true; });
    }

    void StartWithSaves(int count)
    {
        PersistenceManager::ClearCache();
        FilesProcessor::DeleteStorage(StorageType::Longterm);
        Scenes::LoadNow(0);
        // Two saves leave generation 2 in Latest and 1 in Backup; a single one leaves no backup to
        // fall back on.
        for (int generation = 1; generation <= count; ++generation)
            Save(generation);
    }

    void Save(int generation)
    {
        stamp->generation = generation;
        // Autosaves are a minute apart, so 61 seconds let the request through.
        Time::PassInBackground(61);
        PersistenceManager::Instance->RequestAutosave();
    }

    // False when the save has fewer file operations than that, and so went through.
    bool SaveInterruptedAt(int operation, Mishap mishap, int generation)
    {
        int count = 0;
        wasDiskFullShown = false;
        // The hook refers to locals of this call, so it has to be replaced before the method
        // returns.
        files.beforeChange = [&](const FileSystem::Path& path) {
            const int current = count++;
            // With operation 2, changes 0 and 1 pass and 2 fails. Changes from 3 on fail too,
            // except under DiskIsFullOnce.
            if (current < operation || (current > operation && mishap == Mishap::DiskIsFullOnce))
                return;
            if (mishap == Mishap::ProcessStops)
                throw ProcessStopped();
            test::InterceptedFiles::FailAsFullDisk(path);
        };
        try {
            Save(generation);
        } catch (ProcessStopped) {
        }
        files.beforeChange = [](const FileSystem::Path&) {};
        // A save of 18 operations gives true for operation 17 and false for 18.
        return count > operation;
    }

    void ExpectNextStartLoads(const testing::Matcher<int>& generation)
    {
        // Twice, since loading moves files too.
        for (int start = 0; start < 2; ++start) {
            Scenes::LoadNow(0);
            // The keys are matched one by one, so under AnyOf one may be old and the other new.
            // The modules must also equal each other.
            EXPECT_THAT(stamp->keys, Each(generation));
            EXPECT_THAT(stamp->modules.front(), generation);
            EXPECT_THAT(stamp->modules, Each(stamp->modules.front()));
        }
    }

    test::InterceptedFiles& files = Platform::Replace<test::InterceptedFiles>();
    Ref<GenerationStamp> stamp;
    bool wasDiskFullShown = false;
};

TEST_P(InterruptedSave, LeavesTheOldStateOrTheNew)
{
    // The three starting points are no save at all, a save without a backup, and a save with one.
    for (int old = 0; old <= 2; ++old) {
        int operation = 0;
        for (StartWithSaves(old); SaveInterruptedAt(operation, GetParam(), old + 1); StartWithSaves(old)) {
            // The increment sits in the trace: the message names the operation just broken, and
            // the loop header then tries the next one.
            SCOPED_TRACE(fmt::format("save {}, operation {}", old + 1, operation++));
            EXPECT_EQ(wasDiskFullShown, GetParam() != Mishap::ProcessStops);
            ExpectNextStartLoads(AnyOf(old, old + 1));
        }
        // By now operation equals the number of file operations in a whole save: 4 modules and 2
        // keys, with 3 operations for each, make 18.
        EXPECT_GE(operation, 18) << "six files are each written and renamed, in a folder that is created";
        ExpectNextStartLoads(old + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(, InterruptedSave,
                         testing::Values(Mishap::ProcessStops, Mishap::DiskStaysFull, Mishap::DiskIsFullOnce));

using InterruptedDeletion = InterruptedSave;

// Runs without a parameter, so GetParam must not be called here. Backup still holds generation 1,
// which would load if the deletion took Latest away first.
TEST_F(InterruptedDeletion, BringsNoOlderCacheBack)
{
    StartWithSaves(2);
    // The first change passes and the second throws. The counter then moves on, so the hook can
    // stay in place during the loads below.
    files.beforeChange = [count = 0](const FileSystem::Path&) mutable {
        if (count++ == 1)
            throw ProcessStopped();
    };
    EXPECT_THROW(FilesProcessor::DeleteCache(CacheType::Main), ProcessStopped);
    ExpectNextStartLoads(2);
}

using LongInterruptedSave = InterruptedSave;

TEST_F(LongInterruptedSave, AFailedSaveFollowedByAStoppedOneLosesNothing)
{
    // Every second operation still breaks off in the midst of each module.
    for (int first = 0;; first += 2) {
        for (int second = 0;; ++second) {
            StartWithSaves(2);
            // Once first lies beyond the last operation, no failed save is left to try and the
            // test ends. The second save runs over whatever the failed one left behind.
            if (!SaveInterruptedAt(first, Mishap::DiskStaysFull, 3))
                return;
            if (!SaveInterruptedAt(second, Mishap::ProcessStops, 4))
                break;
            SCOPED_TRACE(fmt::format("operations {} and {}", first, second));
            ExpectNextStartLoads(AnyOf(2, 3, 4));
        }
    }
}

} // namespace
} // namespace sawline
