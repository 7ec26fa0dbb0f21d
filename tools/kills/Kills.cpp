/*
 * Kills the game again and again at random moments and checks after each kill that its saves have
 * survived. A child process plays and saves through JournalledFiles until SIGKILL ends it; the
 * parent then reads the journal, brings its own picture of the expected saves up to date and
 * compares that with what the game's readers find. The picture lives on from kill to kill until a
 * new player takes over.
 */
#include "kills/Kills.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Platform.h"
#include "kills/SaveJournal.h"
#include "playtest/Bot.h"
#include "playtest/ChildProcess.h"
#include "playtest/Counters.h"
#include "playtest/Failure.h"
#include "playtest/Interface.h"
#include "playtest/Players.h"

#include <csignal>

namespace sawline::kills {
namespace {

using namespace playtest;
namespace fs = std::filesystem;

constexpr int killsPerPlayer = 50;
constexpr int fps = 15;
// At 15 frames a second this is a save every two seconds of play.
constexpr int framesBetweenSaves = 30;
constexpr float shareOfKillsAtStart = 0.1f;
// In seconds of the processor.
constexpr float longestStart = 0.1f;
constexpr float longestPlay = 0.15f;

using Saves = std::map<std::string, JsonValue>; // by unit

[[noreturn]] void PlayUntilKilled(int seed)
{
    RandomGenerator random(static_cast<uint64_t>(seed));
    const bool isKilledAtStart = random.Value() < shareOfKillsAtStart;
    // The timer is set before the session exists, so that these kills fall into the start. The
    // others are timed from the moment the level is entered.
    if (isKilledAtStart)
        KillThisProcessAfter(random.Value() * longestStart);
    Platform::Replace<JournalledFiles>();
    Session session({.seed = seed, .fps = fps});
    EnterLevel(session);
    if (!isKilledAtStart)
        KillThisProcessAfter(random.Value() * longestPlay);

    session.afterFrame = [&, frames = 0]() mutable {
        if (++frames % framesBetweenSaves == 0) {
            session.SetInBackground(true);
            session.SetInBackground(false);
        }
    };
    while (true)
        Bot(session).Play(3600);
}

// Brings the expected saves up to date, and gives the write that the kill has interrupted.
std::optional<JournalEntry> Replay(const std::vector<JournalEntry>& journal, Saves& saves)
{
    for (const JournalEntry& entry : journal) {
        // Indexing adds the unit on its first entry, even an unfinished one: null is then expected
        // until a write completes.
        JsonValue& saved = saves[entry.unit];
        if (entry.isComplete)
            saved = entry.value;
    }
    return journal.empty() || journal.back().isComplete ? std::nullopt : std::optional(journal.back());
}

void CheckSaves(Saves& saves, const std::optional<JournalEntry>& interrupted)
{
    for (auto& [unit, saved] : saves) {
        // An interrupted write may have reached its place or not, so the old and the new value
        // both pass. The one found is what later lives must keep.
        const JsonValue found = LoadUnit(unit);
        if (interrupted && interrupted->unit == unit && interrupted->value == found)
            saved = found;
        if (found != saved)
            throw Failure("{} holds {}\nand not {}", unit, found.Write(), saved.Write());
    }
}

void CheckNextStart(int seed)
{
    // A crash in the child shows up as its end and does not take this tool down.
    const ProcessEnd end = RunInChildProcess([&] {
        Session session({.seed = seed, .fps = fps});
        session.afterFrame = CheckCounters;
        EnterLevel(session);
        Bot(session).Play(3);
        session.Close();
    });
    if (!end.IsSuccess())
        throw Failure("the next start ended with {}", end.ToText());
}

// Loading moves files, so each check has a copy, and the next life finds the folder as the kill has left it.
void UseCopyOf(const fs::path& folder)
{
    const fs::path copy = folder.parent_path() / "copy";
    fs::remove_all(copy);
    fs::copy(folder, copy, fs::copy_options::recursive);
    Platform::UseDataFolder(copy);
}

} // namespace

KillCounts KillRepeatedly(int kills, int seed)
{
    Assets::PreloadConfigs();
    const fs::path folder = Platform::DataFolder() / "player";
    RandomGenerator random(static_cast<uint64_t>(seed));
    Saves saves;
    KillCounts counts;
    for (; counts.kills < kills; ++counts.kills) {
        Platform::UseDataFolder(folder);
        // True at kills 0, 50, 100 and so on. With seed 3, kill 100 gives level (3 + 2) % 16 = 5,
        // which is odd and so a rich player.
        if (counts.kills % killsPerPlayer == 0) {
            saves.clear();
            BecomeNewPlayer();
            // Set after UseDataFolder, because the journalling files take their folder when they
            // are made.
            Platform::Replace<JournalledFiles>();
            // New and rich players take turns.
            if (const int level = (seed + counts.kills / killsPerPlayer) % 16; level % 2 == 1)
                BecomeRichPlayer(level, random);
        }

        // The seed is also the clock: each life begins an hour after the one before.
        const int lifeSeed = seed + counts.kills * 3600;
        if (const ProcessEnd end = RunInChildProcess([&] { PlayUntilKilled(lifeSeed); }); end.signal != SIGKILL)
            throw Failure("before it was killed, the game ended with {}", end.ToText());

        // Must run before UseCopyOf, while the data folder is still the player's. Taking the
        // journal also deletes it, so the next life starts an empty one.
        const std::optional<JournalEntry> interrupted = Replay(TakeJournal(), saves);
        if (interrupted)
            ++(interrupted->unit == levelCacheUnit ? counts.inCacheSave : counts.inKeySave);
        UseCopyOf(folder);
        CheckSaves(saves, interrupted);
        UseCopyOf(folder);
        // Half an hour after this life began, and so half an hour before the next.
        CheckNextStart(lifeSeed + 1800);
    }
    return counts;
}

} // namespace sawline::kills
