/*
 * Breaks tiles or emits loot directly in a running first level and follows it until it is credited
 * in the wallet. Two routes lead there: Break goes through the tile and what it drops, while
 * EmitForTheRewardLine hands a ready request to the emitter. Loot that flies is credited as it
 * lands, so the tests let time pass before they read the wallet, and several watch the reward line
 * in between. The LootInGame tests run at a low and a high frame rate, so their results may not
 * depend on the length of a frame.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Scenes.h"
#include "persistence/wallet/Inventory.h"
#include "playtest/Interface.h"
#include "progression/features/FeaturesUnlocker.h"
#include "support/LogWatch.h"
#include "train/locomotive/Locomotive.h"
#include "train/loot/InWorldLootDropper.h"
#include "train/loot/LootParticlesEmitter.h"
#include "ui/rewardline/RewardLineField.h"
#include "ui/rewardline/RewardLinePanel.h"
#include "world/level/GridCreator.h"
#include "world/tiles/IResourceTileVisual.h"
#include "world/tiles/ResourceTile.h"
#include "world/track/TrackNode.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

// Loot in the first level, at the frame rate of the parameter.
class LootInGame : public testing::TestWithParam<int> {
protected:
    // The settings have to be given to the session at its construction, before EnterLevel brings
    // up the level that uses them.
    explicit LootInGame(std::vector<std::string> settings = {})
        : session({.fps = GetParam(), .settings = std::move(settings)})
    {
        playtest::EnterLevel(session);
        session.Wait(0.5);
    }

    // Takes the first match in the order of the cells. The returned pointer shares the object, so
    // a caller can still read it after it has left the grid. A level without a match throws, which
    // spares the callers a null check.
    template<class T>
    static std::shared_ptr<T> First(const auto& predicate)
    {
        GridGeneric& grid = Scenes::FindFirst<GridCreator>()->Grid();
        for (Vec2Int cell : CellRange(grid.Size()))
            if (T* object = grid.Find<T>(cell); object && predicate(*object))
                return Share(*object);
        throw std::logic_error("The level has none");
    }

    static std::shared_ptr<ResourceTile> Break(ResourceTypeID type)
    {
        const auto tile = First<ResourceTile>([&](const ResourceTile& each) { return each.ResourceType() == type; });
        // Damage equal to the full health breaks the tile in one hit. Which track node it comes
        // from does not matter here, so the first one found is used.
        tile->SetDamage(*First<TrackNode>([](const TrackNode&) { return true; }), tile->MaxHp(), DamageType::Effect);
        return tile;
    }

    static void EmitForTheRewardLine(const std::map<LootType, std::pair<int, double>>& loot)
    {
        LootParticlesEmissionData request{.presetType = LootParticlePresetType::Box,
                                          .startPosition = Locomotive::Instance->GetTransform().Position()};
        // The count is a number of particles and the worth belongs to each of them: {3, 5} pays
        // 15.
        for (const auto& [type, countAndWorth] : loot) {
            request.particlesAmount[type] = countAndWorth.first;
            request.currencyAmount[type] = countAndWorth.second;
        }
        // The last argument sends the loot to the reward line; a call that leaves it out does not
        // switch the line on.
        LootParticlesEmitter::Instance->Emit(request, "test", true);
    }

    static RewardLinePanel& RewardLine() { return *RewardLinePanel::Instance; }

    // The fields that count something, in the order of the row.
    static std::vector<RewardLineField*> FilledFields()
    {
        std::vector<RewardLineField*> filled;
        for (SceneObject* child : RewardLine().fieldsGroup->Children())
            if (auto& field = child->Get<RewardLineField>(); field.IsFilled())
                filled.push_back(&field);
        return filled;
    }

    playtest::Session session;
    Inventory& wallet = Inventory::Shared();
};

TEST_P(LootInGame, AGoldTilePaysItsWorthInTwelveLandings)
{
    int landings = 0;
    wallet.coins.OnValueChanged.SubscribeForever([&] { ++landings; });
    const auto gold = Break(ResourceTypeID::Gold);
    EXPECT_EQ(landings, 0);
    session.Wait(5);
    EXPECT_EQ(landings, 12);
    EXPECT_NEAR(wallet.coins.Value(), gold->TotalPrice(), 1e-6);
}

TEST_P(LootInGame, ABoxIsCreditedOnceShownOnTheRewardLineAndThenFreesItsCell)
{
    FeaturesUnlocker::Lock(UnLockableFeatureType::TNT);
    const auto box = Break(ResourceTypeID::WoodenBox);
    // The price depends on the tiles around the box, so it is taken at once, before time passes in
    // the level.
    const double firstBoxCoins = InWorldLootDropper::GetAdaptiveCost(*box, 3);
    session.Wait(1);
    // The box keeps its cell while its loot is still to be shown; the cell is empty once the line
    // has gone.
    EXPECT_EQ(box->grid.GetGridObject(box->coords), box.get());

    EXPECT_TRUE(session.WaitUntil([] { return RewardLinePanel::Instance->IsVisible(); }, 3));
    session.Wait(6);
    EXPECT_FALSE(RewardLinePanel::Instance->IsVisible());
    EXPECT_TRUE(box->grid.Find<EmptyTile>(box->coords));
    EXPECT_NEAR(wallet.coins.Value(), firstBoxCoins, 1e-6);
    EXPECT_THAT(wallet.gems.Value(), testing::AnyOf(3, 5, 8));
    EXPECT_EQ(wallet.tnt.Value(), 0) << "TNT is still locked";
}

TEST_P(LootInGame, TheRewardLineCountsABurstAsItIsEmittedAndEachKindFliesToItsOwnField)
{
    const Sprite coin = LootDataProvider::GetData(LootType::Gold).Icon;
    const Sprite gem = LootDataProvider::GetData(LootType::Gem).Icon;
    EmitForTheRewardLine({{LootType::Gold, {3, 5}}, {LootType::Gem, {1, 4}}});
    EmitForTheRewardLine({{LootType::Gold, {2, 10}}});
    session.Frame();

    const std::vector<RewardLineField*> fields = FilledFields();
    ASSERT_EQ(fields.size(), 2);
    // The amounts are totals of what was emitted, with both bursts of gold in one field: 3 * 5 + 2
    // * 10 = 35.
    EXPECT_EQ(fields[0]->amountField->text, "35");
    EXPECT_EQ(fields[1]->amountField->text, "4");
    for (const RewardLineField* field : fields)
        EXPECT_FALSE(field->content->Object().IsActiveSelf()) << "nothing has landed yet";
    EXPECT_GT(glm::distance(RewardLine().GetFieldWorldPosition(coin), RewardLine().GetFieldWorldPosition(gem)), 0.1f);

    ASSERT_TRUE(session.WaitUntil([&] { return wallet.coins.Value() > 0; }, 5));
    EXPECT_TRUE(fields[0]->content->Object().IsActiveSelf());
    // The landing reveals the field but must not be added again, as the 35 already holds it.
    EXPECT_EQ(fields[0]->amountField->text, "35");
    EXPECT_EQ(FilledFields().size(), 2);
}

TEST_P(LootInGame, LootStillInTheAirWhenTheStripFadesCountsAgainAsItLands)
{
    EmitForTheRewardLine({{LootType::Gem, {1, 2}}});
    ASSERT_TRUE(session.WaitUntil([&] { return RewardLine().IsVisible(); }, 3));
    ASSERT_TRUE(session.WaitUntil([&] { return !RewardLine().IsVisible(); }, 5));
    // The line forgets its totals as it fades. The coins, emitted just then, have to be counted as
    // they land: 3 * 5 = 15.
    const double coins = wallet.coins.Value();
    EmitForTheRewardLine({{LootType::Gold, {3, 5}}});

    ASSERT_TRUE(session.WaitUntil([&] { return wallet.coins.Value() == coins + 15; }, 5));
    session.Frame();
    const std::vector<RewardLineField*> fields = FilledFields();
    ASSERT_EQ(fields.size(), 1) << "the gem was forgotten, the coins were not";
    EXPECT_TRUE(fields[0]->content->Object().IsActiveSelf());
    EXPECT_EQ(fields[0]->amountField->text, "15");
}

TEST_P(LootInGame, ALongRowOfRewardsShrinksToStayOnItsStrip)
{
    for (const char* icon : {"coin", "gem", "key", "tnt", "nitro", "skip-it"})
        RewardLine().AddReward(Sprite::Load(icon), 1);
    session.Frame();

    const Rect strip = RectTransform::Of(RewardLine().Object()).ScreenBounds();
    ASSERT_EQ(FilledFields().size(), 6);
    for (const RewardLineField* field : FilledFields()) {
        const Rect bounds = RectTransform::Of(field->Object()).ScreenBounds();
        // The intersection equals the field's bounds only if the field lies wholly inside the
        // strip.
        EXPECT_EQ(strip.Intersection(bounds), bounds);
    }
}

TEST_P(LootInGame, OnlyLootForTheRewardLineSwitchesItOnAndAFullScreenSwitchesItOff)
{
    LootParticlesEmitter::Instance->Emit({.presetType = LootParticlePresetType::SellingStation,
                                          .startPosition = Locomotive::Instance->GetTransform().Position(),
                                          .particlesAmount = {{LootType::Gold, 4}}});
    EXPECT_FALSE(RewardLine().canvas->IsEnabled()) << "a sale goes to the wallet";

    EmitForTheRewardLine({{LootType::Gem, {1, 2}}});
    EXPECT_TRUE(RewardLine().canvas->IsEnabled());
    ASSERT_TRUE(session.WaitUntil([&] { return RewardLine().IsVisible(); }, 3));
    // The shop covers the level; the line must still be off after the shop is closed again.
    playtest::Tap(session, "Shop");
    session.Wait(1);
    playtest::Tap(session, "Close");
    session.Wait(1);
    EXPECT_FALSE(RewardLine().canvas->IsEnabled());
}

TEST_P(LootInGame, AFireworkShootsUpOutOfTheCellThatItFrees)
{
    const auto rocket = Break(ResourceTypeID::Firework);
    const float start = rocket->Visual()->GetTopPosition().y;
    // Unlike the box, a firework gives up its cell at once. The shared tile still gives access to
    // the visual during the flight.
    EXPECT_TRUE(rocket->grid.Find<EmptyTile>(rocket->coords));
    session.Wait(0.7);
    EXPECT_GT(rocket->Visual()->GetTopPosition().y, start + 2);
}

TEST_P(LootInGame, LootWithoutALookSkipsItsFlightAndIsStillCreditedBesideTheLootThatFlies)
{
    const int keys = wallet.lootboxKeys.Value();
    const LootParticlesEmissionData request{.presetType = LootParticlePresetType::Box,
                                            .startPosition = Locomotive::Instance->GetTransform().Position(),
                                            .particlesAmount = {{LootType::Key, 2}, {LootType::Gem, 1}},
                                            .currencyAmount = {{LootType::Key, 1}, {LootType::Gem, 4}}};
    LootParticlesEmitter::Instance->Emit(request, "test", true);
    // Two keys worth 1 each are credited in the call itself, with one log entry per key, while the
    // gem's 4 wait for its landing.
    EXPECT_EQ(wallet.lootboxKeys.Value(), keys + 2);
    EXPECT_EQ(CountLogged("There are no vfx prefabs by type(Key)"), 2);
    EXPECT_EQ(wallet.gems.Value(), 0);
    session.Wait(4);
    EXPECT_EQ(wallet.gems.Value(), 4);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, LootInGame, testing::Values(15, 144));

// Boxes whose diamonds are worth twice the tiles around them, while their gold is worth a coin a piece.
class AdaptiveDiamonds : public LootInGame {
protected:
    // The first line names a kind of tile, so its diamonds are priced from the surroundings. The
    // gold's list is empty, so its multiplier has no effect and three pieces pay 3 coins.
    AdaptiveDiamonds()
        : LootInGame({R"(loot/WoodenBox.lootDatas=[
              {"LootType": "Diamond", "Quantity": 2, "CostMultiplier": 2, "AdaptiveParticleTypes": ["Diamond"]},
              {"LootType": "Gold", "Quantity": 3, "CostMultiplier": 2, "AdaptiveParticleTypes": []},
              {"LootType": "Gem", "Quantity": 1}])"})
    {
    }
};

TEST_P(AdaptiveDiamonds, ABoxPricesOnlyTheKindsThatItsLinesNameFromTheTilesAround)
{
    const auto box = Break(ResourceTypeID::WoodenBox);
    const double diamonds = InWorldLootDropper::GetAdaptiveCost(*box, 2);
    // Shows that the diamonds really got their price from the tiles: two at a coin each would be
    // worth 2.
    ASSERT_GT(diamonds, 3);
    session.Wait(6);
    EXPECT_NEAR(wallet.coins.Value(), diamonds + 3, 1e-6);
    EXPECT_EQ(wallet.gems.Value(), 1);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, AdaptiveDiamonds, testing::Values(60));

} // namespace
} // namespace sawline::test
