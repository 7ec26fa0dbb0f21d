/*
 * Measures the game's speed and memory by playing it, with results returned as JSON. Each
 * measurement prepares its saved data or map first, opens a session, brings the game into the
 * state of interest and then times frames, drawings, saves or whole launches. Where the state
 * might not have been reached, it throws a Failure, so no figures are reported for the wrong
 * situation. Medians or high percentiles are given for repeated work, and the slowest case for
 * level changes.
 */
#include "bench/Measurements.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/InterfaceView.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "items/model/ItemConfigCatalog.h"
#include "pace/Pace.h"
#include "persistence/LongtermStore.h"
#include "persistence/wallet/Inventory.h"
#include "playtest/Bot.h"
#include "playtest/Failure.h"
#include "playtest/Gestures.h"
#include "playtest/Interface.h"
#include "progression/features/FeaturesUnlocker.h"
#include "progression/levels/ProgressTracker.h"
#include "train/locomotive/Locomotive.h"
#include "train/wagons/WagonsController.h"
#include "ui/nitro/NitroButton.h"
#include "world/collectables/CollectableResourcesConfig.h"
#include "world/track/TrackNode.h"

#include <chrono>
#include <fstream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sawline::bench {

namespace {

using playtest::Session;

constexpr int heavyCollectables = 5000;
constexpr int heavyFrames = 3600;
constexpr double secondsBetweenDrawings = 5;
constexpr int richInventoryItems = 500;

const playtest::SessionOptions withoutTutorials{.settings = {"GameConfig.DisableTutorials=true"}};

double MillisecondsOf(const auto& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

// The second number in statm is the resident size in pages. It serves only in a ratio, so the page
// size does not matter.
double ResidentPages()
{
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is the peak of the whole process, so anything run earlier
    // in it counts too.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Water round the edge, and oaks round a clearing of half the land.
JsonValue HalfMinedMap(int side)
{
    // A clearing with sqrt(0.5) of the land's side has half its area. For a side of 42 the land is
    // 40 wide and the field 5.86, rounded to 6, deep; the clearing of 28x28 is then 784 of 1600
    // cells.
    const int fieldDepth = RoundToInt((side - 2) * (1 - std::sqrt(0.5)) / 2);
    JsonValue::Array rows;
    for (int y = 0; y < side; ++y) {
        std::string row;
        for (int x = 0; x < side; ++x) {
            const int fromEdge = std::min({x, y, side - 1 - x, side - 1 - y});
            row += fromEdge == 0 ? '~' : fromEdge <= fieldDepth ? 't' : '.';
        }
        rows.emplace_back(row);
    }
    return rows;
}

void MakeHeavy(Session& session)
{
    // Adds wagons of both sorts until the controller refuses another, with time for the game to
    // run in between.
    for (const bool isRewarded : {false, true})
        while (WagonsController::Instance->AddWagon(isRewarded))
            session.Wait(0.1);

    auto& collectables = CollectableResourcesConfig::Shared();
    // Follows the closed track from the locomotive and goes round as often as needed, which
    // spreads the units evenly over the nodes.
    for (TrackNode* node = Locomotive::Instance->ActiveNode(); collectables.CollectablesOnTrack() < heavyCollectables;
         node = node->NextNode())
        node->AddCollectableResources(1, 1, collectables);

    // The unlocking and the fuel must come before the bot plays, as it stops as soon as nitro is
    // active. The fuel has to last through the measured frames too.
    FeaturesUnlocker::UnLock(UnLockableFeatureType::Nitro);
    Inventory::Shared().nitroFuel.SetValue(1000);
    playtest::Bot(session).Play(10, [] { return NitroButton::Instance->IsNitroActive(); });
    session.Wait(3);
}

// Every kind in every rarity below the highest, at assorted levels, none worn.
void SaveManyItems(int count)
{
    const std::vector<ItemConfig>& kinds = Config<ItemConfigCatalog>().ItemStaticDatas;
    ItemDataWrapper wrapper;
    for (int i = 0; i < count; ++i) {
        // The remainders run through rarities 0 to 3 and levels 1 to 10: item 13 has rarity 1 and
        // level 4.
        const ItemData item(static_cast<ItemRarity>(i % 4), 1 + i % 10, ItemData::notEquipped,
                            kinds[static_cast<size_t>(i) % kinds.size()].itemID);
        // An item takes two neighbouring entries, its packed data and then its ID, so 500 items
        // make a list of 1000.
        wrapper.saveItemsData.insert(wrapper.saveItemsData.end(), {item.CompressedData(), item.ItemID});
    }
    LongtermStore::SetGeneric(Module::Inventory, "ItemsCollection", wrapper);
    FeaturesUnlocker::UnLock(UnLockableFeatureType::Inventory);
}

Vec2 PointOf(std::string_view control)
{
    const auto target = InterfaceView().FindControl(control);
    if (!target)
        throw playtest::Failure("there is no {0} to tap", control);
    return target->point;
}

} // namespace

JsonValue MeasureHeavyField(int side)
{
    // The map has to be in place before the session loads the level.
    Assets::Override("levels/Meadow.map", HalfMinedMap(side));
    Session session(withoutTutorials);
    playtest::StartAtLevel(session, 1);
    MakeHeavy(session);

    std::vector<double> frames;
    // Reserved before the allocations are counted, so that the growth of this list is not charged
    // to the game.
    frames.reserve(heavyFrames);
    const size_t allocationsBefore = allocationCount;
    for (int i = 0; i < heavyFrames; ++i)
        frames.push_back(MillisecondsOf([&] { session.Frame(); }));
    const double allocations = static_cast<double>(allocationCount - allocationsBefore);
    // Checked after the frames, since nitro that ran out on the way would have made the later ones
    // too light.
    if (!NitroButton::Instance->IsNitroActive() || ProgressTracker::Instance->ExactLocalProgress() == 0)
        throw playtest::Failure("the train was not sawing under nitro");

    std::vector<double> saves;
    for (int i = 0; i < 15; ++i) {
        // Only the way into the background is timed. The game then returns and plays on for a
        // moment before the next round.
        saves.push_back(MillisecondsOf([&] { session.SetInBackground(true); }));
        session.SetInBackground(false);
        session.Wait(0.5);
    }
    return JsonValue::Object{{"frameMedianMs", Percentile(frames, 0.5)},
                             {"frameP99Ms", Percentile(frames, 0.99)},
                             {"allocationsPerFrame", allocations / heavyFrames},
                             {"saveMs", Percentile(saves, 0.5)},
                             {"memoryMb", PeakMegabytes()}};
}

JsonValue MeasureDrawing(int level)
{
    Session session(withoutTutorials);
    playtest::StartAtLevel(session, level);
    // An untimed first drawing keeps one-off preparations out of the median.
    session.Screenshot();

    RenderStats worst;
    std::vector<double> times;
    double nextDrawing = 0;
    // The bot asks this function whether to stop, and the drawings are taken along the way. The
    // first call draws, since nextDrawing begins at 0.
    playtest::Bot(session).Play(3600, [&] {
        if (Time::PreciseNow() >= nextDrawing) {
            nextDrawing = Time::PreciseNow() + secondsBetweenDrawings;
            times.push_back(MillisecondsOf([&] { session.Screenshot(); }));
            // The two maxima are kept apart and may come from different drawings.
            worst = {std::max(worst.triangles, Renderer::Stats().triangles),
                     std::max(worst.drawCalls, Renderer::Stats().drawCalls)};
        }
        return ProgressTracker::Instance->TilesLeft() == 0;
    });
    return JsonValue::Object{
        {"triangles", worst.triangles}, {"drawCalls", worst.drawCalls}, {"drawMedianMs", Percentile(times, 0.5)}};
}

JsonValue MeasureLevelChanges()
{
    Session session(withoutTutorials);
    playtest::StartAtLevel(session, 1);

    double slowest = 0;
    double earlyPages = 0;
    for (int change = 1; change <= 30; ++change) {
        // Changes to levels 2 to 31. The start at level 1 above is left out, as it is no change.
        slowest = std::max(slowest, MillisecondsOf([&] { playtest::StartAtLevel(session, change + 1); }));
        playtest::Bot(session).Play(5);
        // Memory is compared with the fifth change, when first-time loading has had a chance to
        // settle. A ratio near 1 means that the later changes added little.
        if (change == 5)
            earlyPages = ResidentPages();
    }
    return JsonValue::Object{{"levelChangeMs", slowest}, {"memoryGrowth", ResidentPages() / earlyPages}};
}

JsonValue MeasureRichInventory()
{
    // The items must be stored before the session opens and reads them.
    SaveManyItems(richInventoryItems);
    Session session(withoutTutorials);
    playtest::EnterLevel(session);
    // A player's game is drawn from its first frame, and makes its common glyphs from then on.
    session.Screenshot();
    session.Wait(2);
    session.Screenshot();

    // From the finger's lift to the first picture of the open inventory.
    playtest::Press(session, PointOf("Inventory"));
    const double openMs = MillisecondsOf([&] {
        playtest::Release(session);
        session.Screenshot();
    });
    if (!playtest::IsTextVisible("LV."))
        throw playtest::Failure("the inventory did not open");

    // Every frame is drawn while a finger flicks the grid up and down.
    std::vector<double> frames;
    auto lastFrame = std::chrono::steady_clock::now();
    session.afterFrame = [&] {
        session.Screenshot();
        const auto now = std::chrono::steady_clock::now();
        // Measured from one frame's end to the next, so both the game's work and the drawing are
        // included.
        frames.push_back(std::chrono::duration<double, std::milli>(now - lastFrame).count());
        lastFrame = now;
    };
    for (int flick = 0; flick < 6; ++flick) {
        const Vec2 low{270, 150};
        const Vec2 high{270, 450};
        // Even flicks go up and odd ones back down, so the grid does not run to one end and stay
        // there.
        playtest::Drag(session, flick % 2 == 0 ? low : high, flick % 2 == 0 ? high : low, 0.3);
        session.Wait(0.5);
    }
    // The callback refers to local variables that are gone before the session is, so it is taken
    // off here.
    session.afterFrame = [] {};
    // The first interval did not begin at the end of a frame and would not be comparable.
    frames.erase(frames.begin());
    return JsonValue::Object{{"inventoryOpenMs", openMs}, {"inventoryScrollMs", Percentile(frames, 0.5)}};
}

JsonValue MeasureStart()
{
    // Enters the level once and closes before the folder is handed to the launched program, so two
    // games do not use it at the same time.
    Session session;
    playtest::EnterLevel(session);
    session.Close();

    std::string folder = Platform::DataFolder();
    std::string script = folder + "/start.txt";
    std::ofstream(script) << "enter-level\nscreenshot \"" << folder << "/start.png\"\nkill\n";
    std::string program = Assets::ProgramFolder() / "playtest";
    std::string option = "--data";
    // The array holds pointers into the strings above, which must therefore outlive the launches.
    // The null pointer ends the list, as posix_spawn requires.
    const std::array<char*, 5> arguments{program.data(), option.data(), folder.data(), script.data(), nullptr};

    const auto start = [&] {
        pid_t child = 0;
        int status = posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ);
        // posix_spawn returns its error directly, and a child is waited for only if it was
        // started. waitpid then overwrites status, where anything but 0 means a failed exit or a
        // signal.
        if (status != 0 || waitpid(child, &status, 0) != child || status != 0)
            throw playtest::Failure("playtest did not start the level");
    };
    // The launches run one after another, each timed from the spawn to the end of the process. Of
    // three values the middle one is reported.
    return JsonValue::Object{
        {"startMs", Percentile({MillisecondsOf(start), MillisecondsOf(start), MillisecondsOf(start)}, 0.5)}};
}

} // namespace sawline::bench
