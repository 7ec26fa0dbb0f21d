/*
 * Tests attributes that do something in the world instead of only changing a number: explosions,
 * coins, free upgrades, cubes, lightning, diamonds and the fortune wheel. A test equips an
 * attribute, sets it off by real damage or by raising the event it listens to, lets the session
 * run while the effect plays, and compares tiles or coins with a computed result. Where chance
 * would interfere, Give makes the trigger certain and fixes its value. The last test equips the
 * whole catalog in one level after another.
 */
#include "AttributeLevel.h"
#include "core/grid/GridCells.h"
#include "core/scenes/SceneLoader.h"
#include "engine/scene/Scenes.h"
#include "persistence/wallet/Inventory.h"
#include "progression/abilities/AbilitiesConfig.h"
#include "progression/abilities/FortuneWheel.h"
#include "progression/abilities/LightningPath.h"
#include "progression/events/ResourceTileEventBus.h"
#include "progression/events/SellingStationEventBus.h"
#include "train/upgrades/UpgradesController.h"
#include "world/collectables/CollectableResource.h"

namespace sawline {
namespace {

class Abilities : public test::AttributeLevel {
protected:
    static void Give(std::string_view name, float value)
    {
        // Certain returns a copy, so changing the value here leaves the catalog as it is.
        AttributeConfig config = Certain(name);
        config.StatModificationData.Value = value;
        Add(config);
    }

    static WagonWeapon& Saw() { return Locomotive::Instance->FirstWeaponWagon(); }
    static double Coins() { return Inventory::Shared().coins.Value(); }
};

TEST_F(Abilities, DetonationClearsTheSquareAndGoesNoFurther)
{
    Give("Detonate1", 1);
    ResourceTile& tile = TileInField();
    const Vec2Int center = tile.coords;
    const int tilesBefore = Grid().GetUniqueEntrieCount<ResourceTile>();
    // Damage equal to the remaining hit points breaks the tile, and that sets off the detonation.
    tile.SetDamage(*Saw().ActiveNode(), tile.Hp(), DamageType::Default);

    // After 0.2 seconds only the tile that was hit is gone. The blast comes later and takes its
    // eight neighbours, nine tiles in total, and no more.
    session.Wait(0.2);
    EXPECT_EQ(Grid().GetUniqueEntrieCount<ResourceTile>(), tilesBefore - 1);
    session.Wait(2);
    EXPECT_EQ(Grid().GetUniqueEntrieCount<ResourceTile>(), tilesBefore - 9);
    for (Vec2Int cell : Helpers::GetCoordsInRadius(center, 1))
        EXPECT_FALSE(Grid().Find<ResourceTile>(cell));
}

TEST_F(Abilities, LuckyCoinPaysItsShareOfTheTileWhenItLands)
{
    Give("LuckyCoin1", 0.5f);
    ResourceTile& tile = TileInField();
    // Computed before the hit: 1.5 times the part of the tile's price that matches the share of
    // hit points one hit takes.
    const double expected = Coins() + tile.TotalPrice() * 1.5 * Saw().Damage() / tile.MaxHp();
    Saw().SetDamage(&tile);
    session.Wait(0.7);
    // At 0.7 seconds the coin is still on its way and has not been paid in full; by 0.9 it has
    // landed.
    EXPECT_LT(Coins(), expected);
    session.Wait(0.2);
    EXPECT_NEAR(Coins(), expected, 1e-4);
}

TEST_F(Abilities, FreeUpgradeFollowsABoughtOne)
{
    Give("FreeUpgrade1", 0);
    UpgradesController& upgrades = *UpgradesController::Instance;
    // Sets the wallet to exactly one upgrade's price. Buying it must make the same type free and
    // leave the others at their price.
    Inventory::Shared().coins.SetValue(upgrades.Price(UpgradeType::IncreaseSpeed));
    upgrades.Buy(UpgradeType::IncreaseSpeed);
    EXPECT_TRUE(upgrades.IsFree(UpgradeType::IncreaseSpeed));
    EXPECT_FALSE(upgrades.IsFree(UpgradeType::IncreaseCapacity));
}

TEST_F(Abilities, PerfectCubeAddsTheBoostToItsValue)
{
    Give("PerfectCube1", 0.2f);
    ResourceTile& tile = TileInField();
    tile.CollectablePrice = 10;
    // With multiplier 1 the value is 10 * 1.2 = 12. With 3 it is 42 and not 30 * 1.2 = 36, so the
    // boost is no plain factor on the final price.
    for (const auto& [multiplier, price] : {std::pair(1, 12), std::pair(3, 42)}) {
        tile.CollectablesPriceMultiplayer = multiplier;
        // Raises the drop event without breaking the tile, which lets one tile serve both cases.
        // Pulling the cube takes it off the node before the next drop.
        ResourceTileEventBus::Shared().TriggerDropCollectablesEvent(tile, *Saw().ActiveNode());
        const auto cube = Saw().ActiveNode()->PullCollectableResource();
        EXPECT_TRUE(cube->IsHighlighted);
        EXPECT_NEAR(cube->Value(), price, 1e-4);
    }
}

TEST_F(Abilities, LightningDealsTheSquareOfItsValueToOneTileOfEachRow)
{
    Give("Lightning1", 0.5f);
    const Vec2Int start = TileInField(1).coords;
    // Only the event is raised and the saw deals no damage, so the tiles found damaged below were
    // struck by the lightning.
    Saw().OnDamaged.Raise(start, *Saw().ActiveNode());
    session.Wait(0.6);

    std::vector<double> losses;
    for (Vec2Int cell : Helpers::GetCoordsInRadius(start, 6))
        if (const ResourceTile* tile = Grid().Find<ResourceTile>(cell); tile && !tile->IsUndamaged())
            losses.push_back(tile->MaxHp() - tile->Hp());
    EXPECT_THAT(losses.size(), testing::AllOf(testing::Ge(3u), testing::Le(5u))); // it passes over gold and boxes
    // A value of 0.5 squared gives 0.25 of the train's total damage for each strike.
    EXPECT_THAT(losses, testing::Each(testing::DoubleEq(Locomotive::Instance->GetTotalDamage() * 0.25)));
}

TEST(LightningPath, GoesDeeperEveryStepAndAvoidsRepeatingItself)
{
    constexpr int paths = 6000;
    std::map<int, int> firstSteps;
    int repeats = 0;
    for (int i = 0; i < paths; ++i) {
        const LightningPath path = GetDistributionCoords(GridDirection::right, {0, 0});
        // The path starts at {0, 0} and its last step lies in row 5, so x is the sideways shift
        // and y the depth.
        ASSERT_EQ(path.back().y, 5);
        ++firstSteps[path[0].x];
        repeats += path[1].x - path[0].x == path[0].x;
    }
    // The first step goes left, straight or right equally often, about 2000 times each. The
    // tolerance of 150 is about four standard deviations, which keeps random failures rare.
    for (int side : {-1, 0, 1})
        EXPECT_NEAR(firstSteps[side], paths / 3.0, 150);
    // Independent steps would repeat the sideways move in a third of the paths. Repeats are 0.075
    // rarer, so about 1550 of 6000 are expected.
    EXPECT_NEAR(repeats, paths * (1 / 3.0 - 0.075), 150);
}

TEST_F(Abilities, EachLuckyDiamondPaysItsOwnSale)
{
    Give("LuckyDiamond1", 0.1f);
    const double before = Coins();
    // Both sales are announced before either diamond can land, so each must remember its own
    // income: a tenth of 500 and of 30 is 50 + 3 = 53.
    for (double income : {500, 30})
        SellingStationEventBus::Shared().TriggerDropGoldEvent(Saw().GetTransform(), Saw().ActiveNode()->Center(),
                                                              income);
    session.Wait(5);
    EXPECT_NEAR(Coins(), before + 53, 1e-4);
}

TEST_F(Abilities, WheelLightsTheFirstSawOnEveryFifthPassAndLeavesWithItsAttribute)
{
    const FortuneWheel& wheel = *Scenes::FindFirst<FortuneWheel>();
    const AttributeConfig& attribute = Named("BurningCircle1");
    EXPECT_FALSE(wheel.visual->IsActiveInHierarchy());
    Add(attribute);
    int firesCount = 0;
    std::shared_ptr<ResourceTile> firstBurned;
    double hpWhenLit = 0;
    double hpWhenOut = -1; // until the fire is out
    // Only the first fire is measured; later ones merely raise the counter.
    Saw().OnBurnedObject.SubscribeForever([&](IBurnable& target) {
        if (firesCount++ > 0)
            return;
        // Shared ownership keeps the tile readable after it has burned down, when the callback
        // asks for its hit points.
        firstBurned = Share(dynamic_cast<ResourceTile&>(target));
        hpWhenLit = firstBurned->Hp();
        target.OnBurnFinished.SubscribeForever([&] { hpWhenOut = firstBurned->Hp(); });
    });
    const double burnTotal = Locomotive::Instance->GetTotalDamage() * attribute.StatModificationData.Value;
    TrainMovementController::Instance->ChangeAutoMovementState(true);

    for (int pass = 1; pass <= 10; ++pass) {
        ASSERT_TRUE(session.WaitUntil([&] { return wheel.InteractionNumber == pass; }, 60)) << pass;
        // The saw is lit on passes 5 and 10 and out on the others. The first fire shows only after
        // pass 5, because a lit saw still has to reach a tile.
        EXPECT_EQ(Saw().IsBurningEnabled(), pass % 5 == 0) << pass;
        EXPECT_EQ(firesCount > 0, pass > 5) << pass;
        session.Wait(0.5);
        // The wheel turns 72 degrees a pass, a fifth of a circle. The remainder maps the
        // difference to between -180 and 180, so full turns cancel out and 359.99 counts as 0.01
        // off.
        EXPECT_NEAR(std::remainder(wheel.wheel->LocalEulerAngles().y - 72.0 * pass, 360), 0, 0.01) << pass;
    }

    // The fire comes in equal whole hits, and stops when the tile is gone.
    const int hits = Config<AbilitiesConfig>().burningCircle.burningData.DamageCallsCount;
    // Each hit is rounded up: a total of 10 over 4 hits, for example, would deal 4 * 3 = 12. The
    // tile's hit points cap the loss. If the fire had not ended, hpWhenOut would still be -1 and
    // the comparison would fail.
    EXPECT_DOUBLE_EQ(hpWhenLit - hpWhenOut, std::min(hpWhenLit, hits * std::ceil(burnTotal / hits)));

    Remove(attribute);
    EXPECT_FALSE(wheel.visual->IsActiveInHierarchy());
    EXPECT_FALSE(Saw().IsBurningEnabled());
    Add(attribute);
    ASSERT_TRUE(session.WaitUntil([&] { return wheel.IsVisible(); }, 30));
    EXPECT_LE(wheel.InteractionNumber, 1); // the locomotive may be beside it
}

using LongAbilities = Abilities;

// Each level is also left in the middle of it all.
TEST_F(LongAbilities, AllAttributesPlayTogetherAndTheWheelFindsAPlaceInEveryLevel)
{
    for (int level = 2; level <= 16; ++level) {
        SceneLoader::Instance->LoadScene(level);
        // An assertion, because the lines below dereference objects that exist only once the new
        // level is in place.
        ASSERT_TRUE(session.WaitUntil([] { return !SceneLoader::Instance->IsChangingScene(); }, 20));
        session.Wait(0.5);
        // Nothing equipped in the level just left may still raise the damage.
        EXPECT_EQ(Bonus(StatType::Damage), 0) << level;

        for (const auto& [name, config] : Config<AttributeCatalog>().attributes)
            Add(config);
        TrainMovementController::Instance->ChangeAutoMovementState(true);
        const FortuneWheel& wheel = *Scenes::FindFirst<FortuneWheel>();
        // More than five passes, so the wheel has also gone through the pass that lights the saw.
        EXPECT_TRUE(session.WaitUntil([&] { return wheel.InteractionNumber > 5; }, 90)) << level;
    }
}

} // namespace
} // namespace sawline
