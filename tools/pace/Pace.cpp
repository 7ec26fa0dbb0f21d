/*
 * Measures how a level's progress feels in time while the bot plays it. StartAtLevel brings the
 * game into the wanted level; MeasurePace then lets a Stopwatch look at the game during play and
 * sums up its notes. The level must be loaded before MeasurePace is called, because the Stopwatch
 * looks up the level's objects when it is made.
 */
#include "pace/Pace.h"

#include "core/scenes/SceneLoader.h"
#include "engine/scene/Scenes.h"
#include "playtest/Bot.h"
#include "playtest/State.h"
#include "progression/levels/LevelTracker.h"
#include "train/upgrades/UpgradesController.h"
#include "world/level/GridCreator.h"
#include "world/station/SellingStation.h"
#include "world/tiles/ResourceTile.h"

namespace sawline::playtest {

namespace {

constexpr double bootLimit = 30;

// Notes down when things happen in a level.
class Stopwatch : public Tracked {
public:
    Stopwatch()
    {
        // Only the first sale sets the time; later ones keep the value.
        SellingStation::Instance->OnResoucesSold.Subscribe(*this, [this] { firstSale = firstSale.value_or(Now()); });
        UpgradesController::Instance->OnUpgraded.Subscribe(
            *this, [this](UpgradeType type) { ++purchases[static_cast<size_t>(type)]; });
    }

    // To be called every frame. True once the last tile is gone.
    bool Watch()
    {
        const auto isAffordable = [](UpgradeType type) {
            return UpgradesController::Instance->OfferOf(type).isAllowed;
        };
        if (std::ranges::any_of(allUpgradeTypes, isAffordable))
            offerTimes.push_back(Now());
        // Moves on while more than a twentieth of the tiles is left, and so ends where the tail
        // begins: of 400 tiles, at the last look with more than 20.
        const int tilesLeft = creator.Grid().GetUniqueEntrieCount<ResourceTile>();
        if (tilesLeft * 20 > creator.Config().resourcesCount)
            tailStart = Now();
        return tilesLeft == 0;
    }

    Pace Result(bool isWon) const
    {
        // Without a sale the whole time counts as the wait for it. With a tail from second 150 of
        // 200, its share is 1 - 0.75 = 0.25.
        Pace pace{isWon, Now(), firstSale.value_or(Now()), 0, 1 - tailStart / Now(), purchases};
        // Only gaps that begin in the first half count, but those in full. With offers at 0, 10,
        // 45, 80 and 95 in 100 seconds, the gaps are 10, 35 and 35, and the one from 80 is left
        // out.
        for (size_t i = 1; i < offerTimes.size() && offerTimes[i - 1] < pace.time / 2; ++i)
            pace.longestWait = std::max(pace.longestWait, offerTimes[i] - offerTimes[i - 1]);
        return pace;
    }

private:
    double Now() const { return Time::PreciseNow() - start; }

    const double start = Time::PreciseNow();
    GridCreator& creator = *Scenes::FindFirst<GridCreator>();
    std::optional<double> firstSale;
    // The 0 makes the wait for the first offer a gap like the others.
    std::vector<double> offerTimes{0};
    double tailStart = 0;
    std::array<int, 4> purchases{};
};

} // namespace

void StartAtLevel(Session& session, int level)
{
    Bot(session).Play(bootLimit, [] { return Scenes::ActiveIndex() > 0; });
    session.Frame();
    if (level == LevelTracker::ActiveLevel())
        return;
    // Taken before the load is asked for: the old level also has an index above 0, so only a
    // higher count shows that the new one has arrived.
    const int loadsSoFar = Scenes::LoadCount();
    LevelTracker::SetActiveLevel(level);
    SceneLoader::Instance->LoadScene(level);
    session.WaitUntil([&] { return Scenes::LoadCount() > loadsSoFar && Scenes::ActiveIndex() > 0; }, bootLimit);
}

Pace MeasurePace(Session& session, double timeLimit)
{
    Stopwatch stopwatch;
    const bool isWon = Bot(session).Play(timeLimit, [&] { return stopwatch.Watch(); });
    Pace pace = stopwatch.Result(isWon);
    pace.bestWagon = static_cast<int>(ReadState()["wagons"].As<JsonValue::Array>()->front().AsNumber().value());
    return pace;
}

} // namespace sawline::playtest
